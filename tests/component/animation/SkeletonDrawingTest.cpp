/*
 * Draws skeletons through Spine and reads single pixels back. show() puts a skeleton at (50, 50),
 * so a slot's offset plus 50 is its place in the scene. The plain pictures are 20 by 20 around
 * their slot, and the points are chosen where pictures overlap or where one stands alone, to tell
 * order, clipping and colour apart.
 */
#include "component/animation/Spine.h"
#include "engine/nodes/ColorLayer.h"
#include "support/component/AnimationContent.h"
#include "support/engine/PixelTest.h"

namespace cc {
namespace {

using engine::Rgba;
using support::IsColor;

constexpr Rgba kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255}, kYellow{255, 255, 0}, kBlack{0, 0, 0};

constexpr auto kSkeletons = R"(
sandwich:
  slots:
    back: {picture: red, at: -10 0}
    filling:
    front: {picture: blue, at: 10 0}
  skins:
    mouldy: {front: green}
  animations:
    flip: {back: {depth: 1, x: 20}}
    slide: {front: {x: 0 0 | 1 30}}
    toast: {front: {tint: aa4400}}
    melt: {filling: {tint: ffdd00}}
lamp:
  slots:
    body: red
    glow: {picture: green, additive: true, at: 10 0}
window:
  slots:
    frame: {clip: -20 -20 20 -20 -20 20, through: view}
    wall: {picture: red, scale: 4}
    view:
    sill: {picture: blue, at: 30 30}
)";

class SkeletonDrawing : public support::PixelTest {
protected:
    static Spine* show(const std::string& name) {
        Spine* spine = Spine::create(name);
        spine->setPosition({50, 50});
        scene().addChild(spine);
        return spine;
    }

    // Shifts the bar by half its size, (-30, -5) for 60 by 10, to centre it on its slot.
    static engine::Node* yellowBar(engine::Size size) {
        auto* bar = engine::ColorLayer::create(kYellow, size);
        bar->setPosition(-size.centre());
        return bar;
    }

    support::AnimationContent content{kSkeletons, {{"art/file.svg", support::plainPictures("sun.png", 10, "#ff0")}}};
};

TEST_F(SkeletonDrawing, ANodeInASlotDrawsAtThatSlotsDepth) {
    show("sandwich")->addSlotChild("filling", yellowBar({60, 10}));
    draw();
    // Across, red covers 30 to 50, blue 50 to 70 and the bar 20 to 80, at heights 45 to 55. So
    // (40, 57) lies above the bar, and (75, 50) meets the bar alone.
    EXPECT_THAT(pixelAt({40, 57}), IsColor(kRed));
    EXPECT_THAT(pixelAt({40, 50}), IsColor(kYellow));
    EXPECT_THAT(pixelAt({60, 50}), IsColor(kBlue));
    EXPECT_THAT(pixelAt({75, 50}), IsColor(kYellow));
}

TEST_F(SkeletonDrawing, DepthKeysChangeTheOrder) {
    show("sandwich")->setAnimation(0, "flip", false);
    draw();
    EXPECT_THAT(pixelAt({60, 50}), IsColor(kRed));
}

TEST_F(SkeletonDrawing, ASkinChangesInMidAnimationAndFallsBackToTheDefault) {
    Spine* sandwich = show("sandwich");
    sandwich->setAnimation(0, "slide", false);
    // 39 ticks are 0.65 s, so front has slid 19.5 to x = 79.5, and the flip takes it to 20.5. The
    // refused skin leaves mouldy on; mouldy has nothing for back, which stays red.
    tick(39);
    EXPECT_TRUE(sandwich->setSkin("mouldy"));
    EXPECT_FALSE(sandwich->setSkin("toasted"));
    sandwich->setSkeletonFlipX(true);
    draw();
    EXPECT_THAT(pixelAt({20, 50}), IsColor(kGreen));
    EXPECT_THAT(pixelAt({60, 50}), IsColor(kRed));
}

TEST_F(SkeletonDrawing, DifferentSkeletonsWithLightAndClipsShareOneDrawCall) {
    show("window");
    show("sandwich");
    show("lamp");
    draw();
    EXPECT_THAT(pixelAt({55, 50}), IsColor(kYellow)) << "green light on red";
    EXPECT_EQ(drawCalls(), 1);
}

TEST_F(SkeletonDrawing, AClipCutsThePicturesAndNodesOfItsRangeOnly) {
    show("window")->addSlotChild("view", yellowBar({90, 10}));
    draw();
    // The clip is the triangle (30, 30), (70, 30), (30, 70), so points with x + y above 100 are
    // cut: wall and bar both reach (62, 50), where the sum is 112. The range ends at view, so
    // sill, which comes later, is drawn whole.
    EXPECT_THAT(pixelAt({35, 35}), IsColor(kRed));
    EXPECT_THAT(pixelAt({35, 50}), IsColor(kYellow));
    EXPECT_THAT(pixelAt({62, 62}), IsColor(kBlack));
    EXPECT_THAT(pixelAt({62, 50}), IsColor(kBlack));
    EXPECT_THAT(pixelAt({80, 80}), IsColor(kBlue));
}

TEST_F(SkeletonDrawing, APictureCanBeReplacedAndFadesWithItsNode) {
    Spine* sandwich = show("sandwich");
    EXPECT_FALSE(sandwich->getSkeletonNode().setAttachmentImage("filling", "sun.png"));
    EXPECT_TRUE(sandwich->getSkeletonNode().setAttachmentImage("back", "sun.png"));
    sandwich->setOpacity(128);
    draw();
    // The new picture covers 35 to 45 and blue starts at 50; with no overlap the count is exactly
    // the picture's area.
    EXPECT_EQ(countPixels({128, 128, 0}), 10 * 10);
    EXPECT_THAT(pixelAt({60, 50}), IsColor({0, 0, 128}));
}

TEST_F(SkeletonDrawing, TheTrackCheckWantsHigherTracksOnLaterSlots) {
    const auto passes = [](const char* lower, const char* upper) {
        Spine* sandwich = show("sandwich");
        sandwich->setAnimation(0, lower, true);
        sandwich->setAnimation(1, upper, true);
        return sandwich->getSkeletonNode().checkTrackIndex(1, upper);
    };
    // Melt tints filling and toast tints front, which is the later slot, so toast belongs on the
    // higher track.
    EXPECT_TRUE(passes("melt", "toast"));
    EXPECT_FALSE(passes("toast", "melt"));
}

TEST_F(SkeletonDrawing, AStencilIsAWhitePictureOfItsPolygonInPlace) {
    const engine::Vec2 triangle[] = {{20, 30}, {80, 30}, {20, 90}};
    scene().addChild(SkeletonAnimation::createStencil(triangle));
    draw();
    EXPECT_THAT(pixelAt({30, 40}), IsColor({255, 255, 255}));
    // Inside the triangle's bounding box but past its slanted edge, where x + y = 110. The next
    // point lies below its lower edge, y = 30.
    EXPECT_THAT(pixelAt({70, 80}), IsColor(kBlack));
    EXPECT_THAT(pixelAt({30, 20}), IsColor(kBlack));
}

}  // namespace
}  // namespace cc
