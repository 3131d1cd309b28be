#pragma once

#include <string>

#include "engine/nodes/DrawableNode.h"
#include "engine/render/SpriteFrame.h"

namespace engine {

/// The widths of a picture's borders.
struct Insets {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;

    bool operator==(const Insets&) const = default;
};

/// A picture stretched to the content size, whose corners keep their size (until they would overlap, when they shrink).
/// It starts at the picture's size, anchored at its middle. With no insets set, the middle third stretches.
class NineSliceSprite : public DrawableNode {
public:
    /// From a sprite frame or else a file of that name; null, and reported, if there is neither.
    static NineSliceSprite* create(const std::string& picture);

    NineSliceSprite();

    /// These keep the insets and take the new picture's size. A missing picture changes nothing.
    bool setPicture(const std::string& picture);
    void setSpriteFrame(SpriteFrame* frame);
    SpriteFrame* getSpriteFrame() const { return frame_.get(); }
    Size getOriginalSize() const;

    void setInsets(const Insets& insets) { insets_ = insets; }
    Insets getInsets() const;
    /// Sets the insets by the part that stretches, in the picture's pixels (y down). An empty one means the default.
    void setCapInsets(const Rect& middle);

    void draw(Renderer& renderer, const Transform& world) override;

private:
    RefPtr<SpriteFrame> frame_;
    Insets insets_;
};

}  // namespace engine
