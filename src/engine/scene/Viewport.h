#pragma once

#include <limits>

#include "engine/base/Geometry.h"
#include "engine/base/Service.h"

namespace engine {

/// How design units meet the frame. The frame is the screen in pixels, y down, in which raw touches arrive;
/// the visible area is what the scene may show of it, in design units, y up, from (0, 0).
///
/// The visible area takes the frame's shape, up to the largest visible size. A frame of a shape beyond that, such as a
/// wide desktop window, shows the visible area in the middle, as a strip between bars: the scene is drawn only in the
/// strip, and a touch on the bars reaches nothing.
class Viewport : public Service<Viewport> {
public:
    /// Which side of the design is shown exactly; the other follows from the frame's shape.
    enum class Fit { FixedWidth, FixedHeight };

    void setFrameSize(Size pixels) { frameSize_ = pixels; }
    Size getFrameSize() const { return frameSize_; }

    void setDesignResolution(Size size, Fit fit);
    Size getDesignSize() const { return designSize_; }
    /// No bound by default.
    void setLargestVisibleSize(Size size) { largestVisibleSize_ = size; }

    Size getVisibleSize() const;
    Rect getVisibleRect() const { return Rect::at({0, 0}, getVisibleSize()); }
    float pixelsPerUnit() const;

    /// Where the visible area lies in the frame, in whole pixels, from its top left.
    Rect getVisiblePixels() const;
    /// Whether a point of the frame lies in the visible area, and not on a bar. The area ends before the pixel that its
    /// width or height reaches, which is the first of a bar.
    bool showsPixel(Vec2 pixel) const;

    Vec2 toDesign(Vec2 pixel) const;
    Vec2 toPixels(Vec2 design) const;

private:
    /// What the frame's shape would show with no bound.
    Size getFittedSize() const;

    Size frameSize_{720, 1280};
    Size designSize_{720, 1280};
    Size largestVisibleSize_{std::numeric_limits<float>::infinity(), std::numeric_limits<float>::infinity()};
    Fit fit_ = Fit::FixedWidth;
};

}  // namespace engine
