/*
 * Puts a loading bar, a slider, a video player and an edit box through the engine's input and
 * ticks, and checks what they draw or report. The bar is judged by single pixels of a picture
 * painted for the purpose. The others count or log their callbacks, so that a missing, extra or
 * misplaced report shows in the comparison.
 */
#include "engine/widgets/EditBox.h"
#include "engine/widgets/LoadingBar.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/VideoPlayer.h"
#include "support/engine/PixelTest.h"
#include "support/files/TempDir.h"

namespace engine {
namespace {

using support::IsColor;
using testing::ElementsAre;

constexpr Rgba kRed{255, 0, 0};
constexpr Rgba kBlue{0, 0, 255};
constexpr Rgba kScreen{0, 0, 0};

struct LoadingBarTest : support::PixelTest {
    LoadingBarTest() {
        // Blue, with a red cap along its left and its top.
        Image picture({100, 100}, kRed);
        for (int y = 10; y < 100; ++y) std::fill_n(&picture.at(10, y), 90, kBlue);
        bar->setPicture(dir.write("bar.png", picture.encodePng()));
        bar->setPosition({50, 50});
    }

    support::TempDir dir;
    LoadingBar* bar = add<LoadingBar>();
};

TEST_F(LoadingBarTest, ShowsItsPercentOfThePictureFromTheSideItFillsFrom) {
    using enum LoadingBar::Direction;
    // Each case gives the middle of the side where the bar starts and the direction into the bar.
    const std::tuple<LoadingBar::Direction, Vec2, Vec2> cases[] = {{FromLeft, {0, 50}, {1, 0}},
                                                                   {FromRight, {100, 50}, {-1, 0}},
                                                                   {FromTop, {50, 100}, {0, -1}},
                                                                   {FromBottom, {50, 0}, {0, 1}}};
    bar->setPercent(30);
    for (const auto& [direction, edge, inwards] : cases) {
        SCOPED_TRACE(static_cast<int>(direction));
        bar->setDirection(direction);
        draw();
        // At 30 percent, 7 is within the red cap of 10, 28 is just inside the bar's end and 32
        // just beyond it. The picture is red at its left and top only, so red at the right or the
        // bottom shows that it is turned to start from there.
        EXPECT_THAT(pixelAt(edge + inwards * 7.f), IsColor(kRed));
        EXPECT_THAT(pixelAt(edge + inwards * 28.f), IsColor(kBlue));
        EXPECT_THAT(pixelAt(edge + inwards * 32.f), IsColor(kScreen));
    }
}

TEST_F(LoadingBarTest, ASlicedBarKeepsItsFarCapAndAnEmptyOneShowsNothing) {
    bar->setSliced(true);
    bar->setCapInsets({10, 10, 80, 80});
    bar->setDirection(LoadingBar::Direction::FromRight);
    bar->setPercent(40);
    draw();
    // At 40 percent from the right the bar covers x 60 to 100. Slicing keeps the left cap 10 wide,
    // so red runs from 60 to 70, where cutting the picture off would show blue.
    EXPECT_THAT(pixelAt({58, 50}), IsColor(kScreen));
    EXPECT_THAT(pixelAt({67, 50}), IsColor(kRed));

    // A percent below 0 counts as 0.
    bar->setPercent(-5);
    draw();
    EXPECT_EQ(countPixels(kScreen), 100 * 100);
}

using SliderTest = support::EngineTest;

TEST_F(SliderTest, ReportsOnlyWhatThePlayerChanges) {
    auto* slider = add<Slider>(Slider::Pictures{});
    slider->setContentSize({200, 40});
    slider->setPosition({200, 100});
    slider->setMaximum(10);
    std::vector<int> reported;
    slider->setOnChanged([&](int value) { reported.push_back(value); });

    // A value set by code is not reported, so 3 is missing from the log.
    slider->setValue(3);
    // The slider spans x 100 to 300. The touch at 200 gives 5, and moving beyond the right end
    // gives 10, which is reported once.
    drag({200, 100}, {600, 100}, 2);
    // This tap is above the slider, and the later one at x 120 comes when touch is off, so neither
    // adds a value.
    tap({200, 200});
    slider->setTouchEnabled(false);
    tap({120, 100});
    EXPECT_THAT(reported, ElementsAre(5, 10));
}

using VideoPlayerTest = support::EngineTest;

TEST_F(VideoPlayerTest, ReportsItsEndOnceForEachPlayUnlessHeld) {
    auto* player = add<VideoPlayer>();
    int ends = 0;
    player->setOnCompleted([&] {
        // Starts the second play from inside the callback of the first. Its end must be reported
        // too, and as it starts nothing, the count stays at 2.
        if (++ends == 1) player->play();
    });
    player->setSource("intro.mp4");
    player->play();
    player->pause();
    tick(5);
    EXPECT_EQ(ends, 0);

    player->resume();
    tick(5);
    EXPECT_EQ(ends, 2);
}

// The fixture is the box's delegate itself, so a test can compare the whole conversation, in
// order, with one list.
struct EditBoxTest : support::EngineTest, EditBoxDelegate {
    EditBoxTest() {
        box->setPosition(kOnTheBox);
        box->setDelegate(this);
    }

    static void type(const std::string& text) {
        EventDispatcher::instance().queueText(text);
        tick();
    }

    void editBoxEditingDidBegin(EditBox&) override { heard.emplace_back("begin"); }
    void editBoxTextChanged(EditBox&, const std::string& text) override { heard.push_back(text); }
    void editBoxReturn(EditBox&) override { heard.emplace_back("return"); }

    static constexpr Vec2 kOnTheBox{300, 300};
    EditBox* box = add<EditBox>(Size{200, 60});
    std::vector<std::string> heard;
};

TEST_F(EditBoxTest, EditsWholeCharactersAtTheCaretBetweenATapAndEnter) {
    box->setText("Zoë");
    type("ignored");
    tap(kOnTheBox);
    // Backspace removes the whole of "ë", which is two bytes in UTF-8. Left then puts the caret
    // between "Z" and "o", where "é" goes in.
    pressKey(Key::Backspace);
    pressKey(Key::Left);
    type("é");
    pressKey(Key::Home);
    // At the start of the text Backspace has nothing to remove, so it reports no change; Delete
    // then takes the "Z" after the caret.
    pressKey(Key::Backspace);
    pressKey(Key::Delete);
    pressKey(Key::Enter);
    type("ignored");
    EXPECT_THAT(heard, ElementsAre("begin", "Zo", "Zéo", "éo", "return"));
}

TEST_F(EditBoxTest, TakesOnlyWhatItsModeAndLengthAllow) {
    tap(kOnTheBox);
    box->setMaxLength(3);
    // The newline is dropped and the invalid byte becomes U+FFFD. With "€" and "a" that makes
    // three characters, so "b" is refused; the limit counts characters, not bytes. The "€" also
    // ends the hex escape, which would otherwise swallow the "ab".
    type("\n\xff€ab");
    EXPECT_EQ(box->getText(), "\uFFFD€a");

    box->setText("");
    box->setInputMode(EditBox::InputMode::Numeric);
    type("1a2");
    EXPECT_EQ(box->getText(), "12");
}

TEST_F(EditBoxTest, TheBackKeyOrATouchElsewhereEndsTheEditEvenUnderADialog) {
    auto* dialogKeys = make<KeyListener>();
    dialogKeys->onReleased = [this](KeyEvent&) { heard.emplace_back("dialog closed"); };
    auto* dialogTouches = make<TouchListener>();
    dialogTouches->swallowsTouches = true;
    // Touches at y 600 or below pass through the dialog, so the box at 300 can still be tapped.
    dialogTouches->onBegan = [](Touch& touch) { return touch.location.y > 600; };
    Node* dialog = add();
    dialog->addListener(dialogKeys);
    dialog->addListener(dialogTouches);

    tap(kOnTheBox);
    pressKey(Key::Back);
    tap(kOnTheBox);
    // The dialog swallows this touch, yet it must still end the edit. The Back key goes the other
    // way: it ends the edit and never reaches the dialog, whose entry is missing from the log.
    tap({300, 900});
    EXPECT_THAT(heard, ElementsAre("begin", "return", "begin", "return"));
}

TEST_F(EditBoxTest, ABoxThatLeavesInMidEditHearsNoMore) {
    tap(kOnTheBox);
    // Leaving the scene ends the edit silently, without even a "return".
    box->removeFromParent();
    tickSeconds(1);
    type("a");
    EXPECT_THAT(heard, ElementsAre("begin"));
}

}  // namespace
}  // namespace engine
