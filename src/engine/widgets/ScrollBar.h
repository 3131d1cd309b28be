#pragma once

#include "engine/nodes/DrawableNode.h"

namespace engine {

class ScrollView;

/// The thin marker at the edge of a scroll view that shows which part is in view. It fades once the view is still.
class ScrollBar : public DrawableNode {
public:
    void setInset(Vec2 inset) { inset_ = inset; }

    void wake() { secondsLeft_ = kShownSeconds; }
    void fade(float seconds);
    void follow(const ScrollView& view);

    void draw(Renderer& renderer, const Transform& world) override;

private:
    static constexpr float kShownSeconds = 0.8f;

    Vec2 inset_{8, 12};
    Rect thumb_;
    float secondsLeft_ = 0;
};

}  // namespace engine
