/*
 * Shows the controls that mainly display something and checks their text, geometry and drawn
 * pixels. A form comes from YAML together with small test pictures, ticks advance its animations,
 * and draw() renders the frame that pixelAt and countPixels then read. Several tests count the
 * pixels of one colour, which turns a width or a clipping area into an exact number.
 */
#include <set>
#include <typeindex>

#include "UiFixtures.h"
#include "component/ui/controls/UIProgressBar.h"
#include "component/ui/controls/UIVideoPlayBox.h"
#include "component/ui/labels/UILabelFNT.h"
#include "component/ui/layout/ControlSchema.h"
#include "engine/text/Label.h"

namespace cc {
namespace {

using namespace ui_fixtures;
using engine::Vec2;

constexpr Vec2 kMiddle{360, 640};

class Display : public support::UiTest {};

TEST_F(Display, EveryControlTypeIsMadeFromData) {
    UIBase& form = show(R"(
        - backdrop: "#39586b"
          spread: [170, 200]
          columns: 4
          size: [150, 110]
          children:
            - {animation: lamp/on, scale: 2, backdrop: "#00000040", full_screen: false}
            - {use: button, text: Go, size: [150, 108]}
            - {text: Label, outline: "#803", shadow: "#00000080", font_size: 48}
            - {type: bitmap_label, font: digits.fnt, text: "2468"}
            - {type: progress_bar, picture: plate.png, percent: 70, cap_insets: [24, 24, 12, 12], size: [150, 60]}
            - {type: check_box, animation: lamp/off, second_animation: lamp/on}
            - {type: radio_group, members: a, children: [{type: check_box, name: a, animation: lamp/off}]}
            - {type: layer_group, animation: lamp/on}
            - {type: list, margin: 4, children: [{picture: red.png}, {picture: lime.png}, {picture: red.png}]}
            - {type: skill_button, animation: lamp/on, sweep: red.png}
            - {type: joystick, picture: plate.png, thumb: disc.png}
            - {type: slider, picture: red.png, progress: lime.png, ball: disc.png, percent: 40, size: [140, 16]}
            - {type: rich_text, text: 'Some <b>rich</b> <font color="#ffdd00">text</font> that scrolls up and down', scrollable: true}
            - {type: edit_box, picture: plate.png, placeholder: Name, size: [150, 70]}
            - {type: direction_pad, picture: plate.png, thumb: disc.png}
            - {type: flow}
            - {effect: sparks}
            - {use: plate, size: [150, 150]}
            - {type: video, path: film}
            - {type: clip, picture: disc.png, children: [{picture: lime.png, size: 100}]}
            - {type: relative_box, children: [{text: "+"}]}
            - {type: tiled_image, picture: disc.png}
            - {type: shrink_group}
            - {type: tab_strip, selected: plate.png, unselected: disc.png})",
                        withArt({{"particles/test.yaml",
                                  "sparks: {emitters: {a: {picture: lime, burst: 12, speed: 200, size: 14}}}"}}));
    tick(15);
    draw();

    // Collects the dynamic class of each control. Two entries of the same class count once, so the
    // total equals the number of schemas only if the list above covers as many classes as there
    // are schemas. A new schema therefore needs an entry there as well.
    std::set<std::type_index> classes;
    for (const UIBase* control : form.getElements().front()->getElements()) classes.insert(typeid(*control));
    EXPECT_EQ(classes.size(), kControlSchemas.size());
    EXPECT_THAT(problems(), testing::IsEmpty());
}

TEST_F(Display, ALabelStandsAtItsAnchorAndFormatsNumbersSafely) {
    show("- {name: label, text: a, anchor: right, size: [200, 50]}");
    auto& label = element<UILabelBase>("label");
    // A format is used only if it takes exactly one integer. Text conversions, a second number, %n
    // and a lone % at the end all fall back to the plain number, because printf would read
    // arguments that were never passed.
    const std::pair<const char*, const char*> cases[] = {{"", "7"},      {"x%d", "x7"}, {"%03d%%", "007%"}, {"%s", "7"},
                                                         {"%d %d", "7"}, {"%n%d", "7"}, {"%d%", "7"}};
    for (const auto& [format, text] : cases) {
        label.setFormatString(format);
        label.setString(7);
        EXPECT_EQ(label.getString(), text) << format;
    }
    // The box is 200 wide around x 360, so its right edge is at 460, and a label anchored right
    // must end there.
    EXPECT_EQ(label.getBaseLabel()->convertToWorldSpace(label.getInnerLabelContentSize().toVec2()).x, 460);
}

TEST_F(Display, ABitmapLabelCountsUpAndEndsExactly) {
    show("- {type: bitmap_label, name: score, font: digits.fnt, count_frames: 4}", kArt);
    auto& score = element<UILabelFNT>("score");
    int finishes = 0;
    score.setFinishCallback([&] { ++finishes; });
    score.setString(0, 10);
    std::string shown;
    // Counting from 0 to 10 in 4 frames adds 2.5 a frame and drops the fraction: 2, 5, 7, 10. The
    // fifth frame shows that it stops at the exact end and does not finish twice.
    for (int frame = 0; frame < 5; ++frame) {
        tick();
        shown += score.getString() + ' ';
    }
    EXPECT_EQ(shown, "2 5 7 10 10 ");
    EXPECT_EQ(finishes, 1);

    score.setString(0, 10);
    // Stops the count that has just begun; otherwise the ticks below would overwrite 99.
    score.reset(99);
    tick(5);
    EXPECT_EQ(score.getString(), "99");
}

TEST_F(Display, AProgressBarsTrailSlidesAfterIt) {
    show("- {type: progress_bar, name: bar, picture: lime.png, trail: red.png, trail_frames: 10, percent: 100}", kArt);
    auto& bar = element<UIProgressBar>("bar");
    bar.setPercent(1, 2, false);
    tick(4);
    // Sets the value the bar already has, which must not restart the trail or make it jump.
    bar.setPercent(50, false);
    draw();
    // At 50 percent the bar covers 20 of the picture's 40 pixels. The trail is halfway from 100 to
    // 50, at 75 percent or 30 pixels, so 10 of them show beyond the bar.
    EXPECT_EQ(countPixels(kGreen), 20 * 40);
    EXPECT_EQ(countPixels(kRed), 10 * 40);

    // A maximum of 0 gives 0 percent instead of a division by zero. With true as the last argument
    // the trail follows at once.
    bar.setPercent(5, 0, true);
    EXPECT_EQ(bar.getPercent(), 0);
    EXPECT_EQ(bar.getTrackBar()->getPercent(), 0);
}

TEST_F(Display, AClipBoxShowsItsElementsThroughItsStencilFromTheFirstFrame) {
    load(withArt(
        {{"layouts/form.yaml",
          "children: [{type: clip, picture: red.png, children: [{name: inner, picture: lime.png, size: 200}]}]"}}));
    // Nothing ticks between this and the drawing, so the clipping has to be right in the very
    // first frame. The inner picture is 200 wide, but only the stencil's 40 by 40 may show.
    ui().runWithFormByName("form");
    draw();
    EXPECT_EQ(countPixels(kGreen), 40 * 40);
    EXPECT_EQ(centreOf("inner"), kMiddle);
}

TEST_F(Display, AParticleBoxWaitsOutItsDelayAndPlaysAgainWheneverItIsShown) {
    show("- {name: box, effect: glow, delay: 0.5}",
         withArt({{"particles/test.yaml",
                   "glow: {emitters: {a: {picture: lime, burst: 1, life: 5, speed: 0, size: 40}}}"}}));
    tickSeconds(0.4f);
    draw();
    EXPECT_EQ(pixelAt(kMiddle), kBlack);
    tickSeconds(0.2f);
    draw();
    EXPECT_EQ(pixelAt(kMiddle), kGreen);

    tickSeconds(4);
    // The box was visible already, yet setting it again starts the effect anew. The first particle
    // is born at about 0.5 seconds and dies at 5.5; the second follows this call at about 5.1, so
    // it alone can be seen at 8.6.
    element("box").setVisible(true);
    tickSeconds(4);
    draw();
    EXPECT_EQ(pixelAt(kMiddle), kGreen) << "the first particle has died by now";
}

TEST_F(Display, ALoopingVideoRunsItsEndActionOnce) {
    show("- {type: video, name: film, path: film, loop: true, end: nudge}",
         {{"actions/test.yaml", "nudge: [{move_by: [0, [10, 0]]}]"}});
    tick(10);
    // The action moves the box by 10 each time it runs, so a second run would show as 20.
    EXPECT_EQ(centreOf("film"), kMiddle + Vec2(10, 0));
    EXPECT_TRUE(element<UIVideoPlayBox>("film").getVideoPlayer()->isPlaying());
}

TEST_F(Display, APopUpMayBlurWhatIsUnderItUntilTheLastOneGoes) {
    show("- {picture: red.png}", withArt({{"layouts/note.yaml", "children: [{picture: lime.png, at: [0, 200]}]"}}));
    // The red picture reaches 20 units from its middle, so this point is black unless a blur
    // spreads the red over it.
    const Vec2 beside = kMiddle + Vec2(24, 0);
    ui().popUpFormByName("note", true);
    tickSeconds(0.5f);
    draw();
    EXPECT_GT(pixelAt(beside).r, 20);
    // The same distance beside the pop-up's own picture stays black: the pop-up itself is not
    // blurred.
    EXPECT_EQ(pixelAt(beside + Vec2(0, 200)), kBlack);

    ui().removePopUpForm();
    tickSeconds(0.5f);
    draw("-after");
    EXPECT_EQ(pixelAt(beside), kBlack);
}

}  // namespace
}  // namespace cc
