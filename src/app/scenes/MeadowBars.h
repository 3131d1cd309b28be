#pragma once

#include "engine/base/Ref.h"
#include "engine/nodes/Sprite.h"

namespace zun {

/// What the bars beside the game show, when the window is wider than the art is drawn for: the title's meadow, out of
/// focus and in shade, so that the screen seems to go on past the game's edges without drawing the eye there.
///
/// It covers whatever part of the world the bars are drawn with, so it needs no news of the window's size.
class MeadowBars : public engine::Node {
public:
    /// Reads the picture now, as start-up reads the others; it is blurred when the bars are first drawn.
    MeadowBars();

    void visit(engine::Renderer& renderer, const engine::Transform& parentToWorld) override;

private:
    /// The picture, small and blurred, which is then stretched over the bars: it costs nothing once it is made.
    engine::Sprite* blur();
    void cover(const engine::Rect& area);

    engine::RefPtr<engine::Sprite> sharp_;
    engine::Sprite* blurred_ = nullptr;
};

}  // namespace zun
