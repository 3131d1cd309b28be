/*
 * Looks up the shader state of an action's target node and writes one uniform to it by name.
 */
#include "component/actions/ShaderUniformActions.h"

#include "component/ui/UIBase.h"
#include "engine/nodes/DrawableNode.h"

namespace {

engine::ProgramState* programStateOf(engine::Node* node) {
    if (auto* control = dynamic_cast<cc::UIBase*>(node)) return control->getBaseGLProgramState();
    auto* drawable = dynamic_cast<engine::DrawableNode*>(node);
    return drawable ? drawable->getProgramState() : nullptr;
}

}  // namespace

void ShaderUniformFloatChangeTo::update(float progress) {
    // The lookup is repeated on each update, so a state that was replaced while the action runs is
    // picked up.
    if (auto* state = programStateOf(getTarget()))
        state->setUniformFloat(uniformName_, engine::lerp(from_, to_, progress));
}

void ShaderUniformVec4Change::fire() {
    if (auto* state = programStateOf(getTarget())) state->setUniformVec4(uniformName_, value_);
}
