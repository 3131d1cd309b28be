#pragma once

#include <ostream>
#include <string>

#include "engine/render/Image.h"
#include "support/engine/EngineTest.h"

namespace engine {
void PrintTo(Rgba color, std::ostream* out);
}

namespace support {

/// Runs one drawn tick, in an offscreen GL context that is opened if need be, and returns the frame.
/// If the environment has THISTLEDOWN_SHOTS, the frame is also saved in that folder, as <suite>.<test><suffix>.png.
engine::Image drawFrame(const std::string& suffix = {});

/// Matches a colour to within what rounding and filtering may change.
testing::Matcher<engine::Rgba> IsColor(engine::Rgba expected, int tolerance = 3);

/// An EngineTest that looks at real pixels. The screen is black, and a pixel is a design unit.
class PixelTest : public EngineTest {
public:
    explicit PixelTest(engine::Size screen = {100, 100});

    /// Draws the frame that the functions below look at.
    const engine::Image& draw(const std::string& suffix = {});

    /// The pixel at a point in design units, y up.
    engine::Rgba pixelAt(engine::Vec2 point) const;
    int countPixels(engine::Rgba color) const;
    static int drawCalls();

private:
    engine::Image frame_;
};

}  // namespace support
