/*
 * Exercises the level screen's HUD on a fixture that opens level 8 with six moves and a goal of
 * 500 reds. Some tests read the widgets that the screen built itself, while others add a fresh
 * panel or score bar and feed it numbers directly. A target update changes the panel's total at
 * once and sends a flight into `layer()`, and the icon's label follows on landing, so the tests
 * check values both before and after waiting out the flight.
 */
#include "board/GameBoardLogic.h"
#include "board/levels/LevelNames.h"
#include "board/model/SeaAnimal.h"
#include "component/ui/UIManager.h"
#include "journeys/level/GameScreen.h"
#include "player/GameData.h"
#include "screens/level/hud/MoveOrTimeCounter.h"
#include "screens/level/hud/NewScoreProgress.h"
#include "screens/level/hud/ScoreLabel.h"
#include "screens/level/popups/UIFormGoal.h"
#include "screens/level/targets/LevelTargetPanel.h"

namespace {

constexpr OrderKey kRed = order::pieces(Colour::Red);
constexpr OrderKey kBlue = order::pieces(Colour::Blue);
constexpr auto kCountLabel = "tb2";
// A wait after which the flights started here have landed and left the layer.
constexpr int kFlightTicks = 100;

class Hud : public GameScreen {
protected:
    Hud() {
        // Six is one more than the last five moves, so a single move takes the counter into its
        // warning.
        useLevel("moves: 6\ngoals: {red: 500}" + kPlainBoard);
        enter(8, 8);
    }

    static engine::Node& layer() { return screen().screenNode(); }

    // The panel goes on the screen and not into `layer()`, so the children of `layer()` can be
    // counted as flights. Each call adds another panel and leaves the earlier ones in place.
    static LevelTargetPanel& showPanel(const std::vector<Target>& targets) {
        auto* panel = LevelTargetPanel::create();
        screen().addChild(panel);
        panel->setTargets(targets);
        for (TargetBase* icon : panel->targetItems()) icon->showIcon();
        return *panel;
    }
};

// The counter has two labels, of which one is shown at a time: "tb3" for ordinary counts and "tb1"
// for the last five.
TEST_F(Hud, FollowsTheBoardAndWarnsOfTheLastFiveMoves) {
    EXPECT_EQ(shownText(screen().moveCounter(), "tb3"), "6");
    EXPECT_EQ(shownText(screen().moveCounter(), "tb1"), "");
    makeAMove();
    game().wait(kFlightTicks);
    EXPECT_EQ(shownText(screen().moveCounter(), "tb3"), "");
    EXPECT_EQ(shownText(screen().moveCounter(), "tb1"), "5");
    // What a move clears depends on the deal, so the expected score and count are read from the
    // board.
    EXPECT_EQ(shownText(screen(), "tb4"), std::to_string(screen().board().totalScore));
    EXPECT_EQ(shownText(screen().targetPanel(), kCountLabel),
              std::to_string(screen().board().orderList[0].remaining()));
}

TEST_F(Hud, TheScoreBarLightsEachStarAsItGetsThere) {
    auto* bar = NewScoreProgress::create(500, 1000, 3000);
    screen().addChild(bar);
    // The number shows 1000 immediately; the stars wait for the bar.
    bar->setScore(1000);
    EXPECT_EQ(shownText(*bar, "tb4"), "1000");
    // The ticks add up: no star at 49, the first at 50, still one at 99, the second at 100. The
    // third needs 3000 points, so 200 further ticks light nothing.
    const std::pair<int, int> starsAfterMoreTicks[] = {{49, 0}, {1, 1}, {49, 1}, {1, 2}, {200, 2}};
    for (const auto& [ticks, stars] : starsAfterMoreTicks) {
        game().wait(ticks);
        EXPECT_EQ(bar->litStars(), stars);
    }
}

TEST_F(Hud, ATargetCountsDownAsItsPiecesLand) {
    auto& panel = showPanel({{kRed, 3}, {kBlue, 5}});
    TargetBase& red = *panel.targetItems().front();
    // Of 3 + 5 pieces 7 remain at once, but the label still reads 3 because the piece is in the
    // air.
    panel.setTargetNumber(kRed, {.remaining = 2}, layer());
    EXPECT_EQ(panel.getAllSurPlusNum(), 7);
    EXPECT_EQ(shownText(red, kCountLabel), "3");

    std::string calls;
    // Registering again replaces the callback, so "2" proves that only the second ran, once, and
    // after the label had changed.
    panel.registerTargetFlyOverCallBack([&] { calls += "replaced"; });
    panel.registerTargetFlyOverCallBack([&] { calls += shownText(red, kCountLabel); });
    game().wait(kFlightTicks);
    EXPECT_EQ(calls, "2");

    // A count that rises, here from 2 to 4, has no piece to wait for: the label changes at once
    // and nothing flies.
    panel.setTargetNumber(kRed, {.remaining = 4}, layer());
    EXPECT_EQ(shownText(red, kCountLabel), "4");
    EXPECT_EQ(red.piecesInFlight(), 0);
}

// Run for a target whose pieces fly and for one whose pieces don't; both must complete alike.
TEST_F(Hud, ACompleteTargetLeavesTheCountAtOnceAndIsCelebratedOnce) {
    for (const bool flies : {true, false}) {
        auto& panel = showPanel({{kRed, 2, flies}, {kBlue, 5}});
        TargetBase& red = *panel.targetItems().front();
        int completions = 0;
        // Reaching 0 completes the target, and the later 4 must not reopen it. Only the 5 blues
        // then remain, while the total stays at 2 + 5 = 7.
        for (const int left : {1, 0, 4})
            panel.setTargetNumber(kRed, {.remaining = left}, layer(), [&] { ++completions; });
        EXPECT_EQ(panel.getAllSurPlusNum(), 5);
        EXPECT_EQ(panel.totalTargetCount(), 7);
        game().wait(4 * kFlightTicks);
        EXPECT_EQ(completions, 1);
        EXPECT_EQ(shownText(red, kCountLabel), "");
    }
}

TEST_F(Hud, ASeaAnimalTakesOffFromItsMiddle) {
    // The expected offset of (70, -35) from the given (100, 500) holds at a board scale of 1.
    GameData::instance().boardScale = 1;
    auto& panel = showPanel({{order::kSeaAnimal, 9}});
    panel.setTargetNumber(order::kSeaAnimal, {8, {100, 500}, static_cast<int>(SeaAnimalKind::MediumFlat)}, layer());
    ASSERT_EQ(layer().getChildren().size(), 1u);
    EXPECT_EQ(layer().getChildren().back()->getPosition(), engine::Vec2(170, 465));
}

// The fixture fails a test that asks for anything missing.
TEST_F(Hud, EveryTargetHasAPictureAndAFlight) {
    std::vector<OrderKey> keys{order::kSeaAnimal};
    // Both ends are included. Only the subtype is stepped, so a range should begin and end within
    // one type.
    const auto addKeys = [&](OrderKey first, OrderKey last) {
        for (OrderKey key = first; key <= last; ++key.subtype) keys.push_back(key);
    };
    addKeys(orderKeyOf("1_1"), orderKeyOf("1_6"));
    addKeys(order::kLineBlaster, order::kButterfly);
    addKeys(order::kLineWithLine, order::kLineWithButterfly);
    addKeys(order::kSnow, order::kRafflesiaHit);
    addKeys(order::kHoneyPuddle, order::kDigJewel);
    // Going from 9 to 8 makes every kind launch one flight from a panel of its own.
    for (const OrderKey key : keys) showPanel({{key, 9}}).setTargetNumber(key, {.remaining = 8}, layer());

    auto& sea = showPanel({{order::kSeaAnimal, 9}});
    for (int shape = 1; shape <= static_cast<int>(SeaAnimalKind::Large); ++shape) {
        // The count falls by one with each shape, so every shape gets its own flight.
        sea.setTargetNumber(order::kSeaAnimal, {9 - shape, {0, 0}, shape}, layer());
    }
    showPanel({{order::kIngredient, 9}}).setTargetNumber(order::kIngredient, {.remaining = 8, .variant = 1}, layer());
    game().wait(kFlightTicks);
    // An empty layer shows that every flight removed itself.
    EXPECT_THAT(layer().getChildren(), testing::IsEmpty());
}

TEST_F(Hud, TheGoalOfALevelWithNoTargetsOpensAndClosesByItself) {
    auto& panel = showPanel({});
    // No tap follows, so the pop-up has to close unaided.
    cc::popUp<zun::UIFormGoal>("goal")->initWithPanel(&panel, nullptr);
    game().untilClosed("goal");
    EXPECT_EQ(panel.getAllSurPlusNum(), 0);
}

TEST_F(Hud, AFloatingTextRemovesItself) {
    // The reference keeps the node alive after it leaves the layer, so that its parent can still
    // be asked for.
    const engine::RefPtr<engine::Node> text = screen().createFloatingText("+60", GameItemType::Piece, Colour::Red);
    layer().addChild(text);
    game().wait(30);
    EXPECT_EQ(shownText(layer(), "tb6"), "+60");
    game().wait(60);
    EXPECT_EQ(text->getParent(), nullptr);
}

TEST_F(Hud, PointsAreOutlinedInTheHueOfTheirPiece) {
    using Channel = std::uint8_t engine::Color::*;
    // Returns the member that holds the largest channel. Ties go to red, then to green.
    const auto strongest = [](engine::Color c) -> Channel {
        if (c.r >= c.g && c.r >= c.b) return &engine::Color::r;
        return c.g >= c.b ? &engine::Color::g : &engine::Color::b;
    };
    const std::pair<Colour, Channel> pieces[] = {
        {Colour::Red, &engine::Color::r}, {Colour::Green, &engine::Color::g}, {Colour::Blue, &engine::Color::b}};
    for (const auto& [colour, channel] : pieces)
        EXPECT_EQ(strongest(ScoreLabel::getColorbyItemType(GameItemType::Piece, colour)), channel)
            << "colour " << static_cast<int>(colour);
}

}  // namespace
