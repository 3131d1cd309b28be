#include <cmath>
#include <utility>

#include "component/ui/UIBase.h"
#include "engine/input/EventDispatcher.h"
#include "engine/scene/Viewport.h"
#include "support/journey/Journey.h"

namespace {

using testing::ElementsAre;
using Screens = support::Journey;

constexpr auto kGear = "bt6";
/// The gear's layout puts its middle this far from the screen's top right corner.
constexpr float kGearInset = 66;

std::pair<long, long> rounded(engine::Vec2 point) {
    return {std::lround(point.x), std::lround(point.y)};
}

void tapPixel(engine::Vec2 pixel) {
    auto& dispatcher = engine::EventDispatcher::instance();
    dispatcher.queueTouch(engine::TouchPhase::Began, pixel);
    dispatcher.queueTouch(engine::TouchPhase::Ended, pixel);
}

TEST_F(Screens, TheVisibleAreaIsNoLargerThanTheArtAndItsCornersGoWithIt) {
    const struct {
        engine::PixelSize frame;
        std::pair<long, long> visible;
        /// Where the visible area's top left lies in the frame, in pixels.
        std::pair<long, long> corner;
    } shapes[] = {
        {{480, 854}, {720, 1281}, {0, 0}},     {{720, 1280}, {720, 1280}, {0, 0}},
        {{1920, 1080}, {960, 1280}, {555, 0}}, {{2560, 1080}, {960, 1280}, {875, 0}},
        {{480, 1200}, {720, 1560}, {0, 80}},
    };
    for (const auto& [frame, visible, corner] : shapes) {
        options().game.size = frame;
        start();
        game().until("cover");
        const engine::Viewport& viewport = engine::Viewport::instance();
        const engine::Size shown = viewport.getVisibleSize();
        EXPECT_EQ(rounded(shown.toVec2()), visible) << frame.width << "x" << frame.height;
        EXPECT_EQ(rounded(viewport.toPixels({0, shown.height})), corner) << frame.width << "x" << frame.height;

        const engine::Vec2 gear = game().element("cover", kGear).getTouchRectInWorldTransform().centre();
        EXPECT_EQ(rounded(gear), rounded(shown.toVec2() - engine::Vec2{kGearInset, kGearInset}))
            << frame.width << "x" << frame.height;
    }
}

TEST_F(Screens, ATapOnABarReachesNothing) {
    options().game.size = engine::PixelSize{1920, 1080};
    game().until("cover");
    // The visible area runs from 555 to 1365. Were the whole window visible, the gear would be in its far corner.
    for (const engine::Vec2& bar : {engine::Vec2{1864, 56}, engine::Vec2{1400, 56}, engine::Vec2{100, 1000}}) {
        tapPixel(bar);
        game().wait(30);
        EXPECT_THAT(game().forms(), ElementsAre("cover")) << bar.x;
    }
    game().tap("cover", kGear);
    game().until("setting");
}

}  // namespace
