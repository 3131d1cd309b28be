/*
 * Draws frames off screen and checks their pixels. `draw` keeps the latest frame in `frame_`, and
 * `pixelAt` and `countPixels` read that copy, so they show nothing of later changes until `draw`
 * is called again. Colours are compared through `IsColor`, which allows a small difference.
 */
#include "support/engine/PixelTest.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>

#include "engine/platform/OffscreenScreen.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Viewport.h"

// It lives in the namespace of `Rgba` because GoogleTest finds `PrintTo` by argument-dependent
// lookup; failure messages then show the four channels.
void engine::PrintTo(Rgba color, std::ostream* out) {
    *out << fmt::format("({}, {}, {}, {})", color.r, color.g, color.b, color.a);
}

namespace support {
namespace {

using namespace engine;

// The largest gap in a single channel, alpha included, not the sum: (3, 3, 3) against (0, 0, 0)
// with equal alpha differs by 3.
int difference(Rgba a, Rgba b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b), std::abs(a.a - b.a)});
}

MATCHER_P2(IsWithin, tolerance, of, "") {
    return difference(arg, of) <= tolerance;
}

}  // namespace

Image drawFrame(const std::string& suffix) {
    // An `EXPECT`, since the fatal `ASSERT` macros can't be used in a function that returns a
    // value.
    EXPECT_TRUE(OffscreenScreen::open());
    Director::instance().tick(Director::Draw::Yes);
    Image frame = Renderer::instance().screenshot();
    if (const char* folder = std::getenv("THISTLEDOWN_SHOTS")) {
        const auto* test = testing::UnitTest::GetInstance()->current_test_info();
        frame.savePng(fmt::format("{}/{}.{}{}.png", folder, test->test_suite_name(), test->name(), suffix));
    }
    return frame;
}

testing::Matcher<Rgba> IsColor(Rgba expected, int tolerance) {
    return IsWithin(tolerance, expected);
}

PixelTest::PixelTest(Size screen) {
    Viewport::instance().setFrameSize(screen);
    // The design size equals the frame size, which makes one unit one pixel.
    Viewport::instance().setDesignResolution(screen, Viewport::Fit::FixedWidth);
    EXPECT_TRUE(OffscreenScreen::open());
}

const Image& PixelTest::draw(const std::string& suffix) {
    return frame_ = drawFrame(suffix);
}

Rgba PixelTest::pixelAt(Vec2 point) const {
    const Vec2 pixel = point * Viewport::instance().pixelsPerUnit();
    const auto x = static_cast<int>(pixel.x);
    // Points count y upwards and image rows count downwards. In a frame 100 high, y = 0 is row 99
    // and y = 99 is row 0, while y = 100 gives row -1 and fails the test below.
    const int y = frame_.height() - 1 - static_cast<int>(pixel.y);
    if (x >= 0 && x < frame_.width() && y >= 0 && y < frame_.height()) return frame_.at(x, y);
    ADD_FAILURE() << "No frame has been drawn, or the point is off it";
    return {};
}

int PixelTest::countPixels(Rgba color) const {
    return static_cast<int>(std::ranges::count_if(frame_.pixels(), testing::Matches(IsColor(color))));
}

int PixelTest::drawCalls() {
    return Renderer::instance().drawCalls();
}

}  // namespace support
