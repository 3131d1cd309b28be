#pragma once

#include "engine/render/Image.h"

namespace engine {

class Texture;

/// A rectangle of pixels to draw into.
struct RenderTarget {
    /// Null for the window.
    Texture* texture = nullptr;
    /// The lower left of the rectangle.
    int x = 0;
    int y = 0;
    PixelSize size;

    bool operator==(const RenderTarget&) const = default;
};

/// Where frames go. It keeps a GL context current for as long as it lives.
class Screen {
public:
    virtual ~Screen() = default;

    /// Where the visible area is shown (see Viewport); the scene is drawn here, and only here.
    virtual RenderTarget target() = 0;
    /// All that the screen shows: the visible area and any bars beside it.
    virtual RenderTarget surface() = 0;
    /// Whether a person is watching, who would notice a picture being unpacked in mid-play.
    virtual bool isRealTime() const = 0;
    /// Called after each frame. A screen that is never presented hands the frame to GL here, or the driver would
    /// keep every frame's work queued.
    virtual void frameDrawn() {}
};

}  // namespace engine
