#pragma once

#include <string>
#include <vector>

#include "engine/nodes/DrawableNode.h"
#include "engine/render/SpriteFrame.h"

namespace engine {

/// A picture shown in part, by a percentage. It has the picture's size and is anchored at its middle.
class ProgressTimer : public DrawableNode {
public:
    enum class Type {
        Radial,         ///< Clockwise from twelve o'clock.
        HorizontalBar,  ///< From the left.
        VerticalBar,    ///< From the bottom.
    };

    /// From a sprite frame or else a file of that name; null, and reported, if there is neither.
    static ProgressTimer* create(const std::string& picture, Type type = Type::Radial);

    explicit ProgressTimer(Type type = Type::Radial);

    /// Takes the new picture's size. A missing picture changes nothing.
    bool setPicture(const std::string& picture);
    void setSpriteFrame(SpriteFrame* frame);

    /// Clamped to 0..100; starts at 0.
    void setPercentage(float percentage);
    float getPercentage() const { return percentage_; }

    /// Fills from the other end, or anticlockwise.
    void setReverseDirection(bool reverse) { reverse_ = reverse; }
    bool isReverseDirection() const { return reverse_; }

    void draw(Renderer& renderer, const Transform& world) override;

private:
    std::vector<Vec2> shownTriangles() const;

    RefPtr<SpriteFrame> frame_;
    Type type_;
    float percentage_ = 0;
    bool reverse_ = false;
};

}  // namespace engine
