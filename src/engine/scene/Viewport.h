#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Service.h"

namespace engine {

/// How design units meet the frame. The frame is the screen in pixels, y down, in which raw touches arrive;
/// the visible area is the same screen in design units, y up, from (0, 0).
class Viewport : public Service<Viewport> {
public:
    /// Which side of the design is shown exactly; the other follows from the frame's shape.
    enum class Fit { FixedWidth, FixedHeight };

    void setFrameSize(Size pixels) { frameSize_ = pixels; }
    Size getFrameSize() const { return frameSize_; }

    void setDesignResolution(Size size, Fit fit);
    Size getDesignSize() const { return designSize_; }

    Size getVisibleSize() const;
    Rect getVisibleRect() const { return Rect::at({0, 0}, getVisibleSize()); }
    float pixelsPerUnit() const;

    Vec2 toDesign(Vec2 pixel) const;
    Vec2 toPixels(Vec2 design) const;

private:
    Size frameSize_{720, 1280};
    Size designSize_{720, 1280};
    Fit fit_ = Fit::FixedWidth;
};

}  // namespace engine
