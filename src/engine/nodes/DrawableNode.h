#pragma once

#include "engine/render/ProgramState.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"

namespace engine {

/// The base of nodes that draw something themselves: it holds how they blend, and their shader.
class DrawableNode : public Node {
public:
    const BlendFunc& getBlendFunc() const { return blend_; }
    void setBlendFunc(const BlendFunc& blend) { blend_ = blend; }

    /// Null stands for the ordinary program.
    ProgramState* getProgramState() const { return programState_.get(); }
    void setProgramState(ProgramState* state) { programState_ = state; }

protected:
    static constexpr Vec2 kMiddle{0.5f, 0.5f};

    Material materialWith(Texture* texture) const { return {texture, blend_, programState_.get()}; }

    /// The displayed colour and opacity as a vertex colour.
    Rgba vertexColor() const { return getDisplayedColor().premultiplied(); }

private:
    BlendFunc blend_;
    RefPtr<ProgramState> programState_;
};

}  // namespace engine
