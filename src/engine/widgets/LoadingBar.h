#pragma once

#include <string>

#include "engine/nodes/DrawableNode.h"

namespace engine {

class NineSliceSprite;

/// A picture of which a part shows. A plain bar is cut off at its percent; a sliced one (see NineSliceSprite) is
/// shortened, and so keeps both its end caps. It is anchored at its centre, and has its picture's size until it is
/// given another.
class LoadingBar : public DrawableNode {
public:
    /// The side from which the bar fills. A plain picture is mirrored for FromRight and FromBottom.
    enum class Direction { FromLeft = 0, FromRight = 1, FromTop = 2, FromBottom = 3 };

    static constexpr float kFull = 100;

    explicit LoadingBar(const std::string& picture = {}, float percent = kFull);

    /// A picture file or the name of a sprite frame. An empty name or a missing picture changes nothing.
    void setPicture(const std::string& picture);
    void setDirection(Direction direction);
    Direction getDirection() const { return direction_; }
    /// Clamped to 0..100.
    void setPercent(float percent);
    float getPercent() const { return percent_; }

    void setSliced(bool sliced);
    bool isSliced() const { return sliced_; }
    /// The part of a sliced picture that stretches, measured from its top left. At first, the middle third.
    void setCapInsets(const Rect& centre);

    void setContentSize(Size size) override;
    /// The part of the content that is filled.
    Rect getFilledRect() const;

    void draw(Renderer& renderer, const Transform& world) override;

private:
    void refresh();

    /// Holds the picture, also while the bar is plain.
    RefPtr<NineSliceSprite> slices_;
    Direction direction_ = Direction::FromLeft;
    float percent_ = kFull;
    bool sliced_ = false;
    bool hasOwnSize_ = false;
};

}  // namespace engine
