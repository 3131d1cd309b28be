/*
 * Builds a plain or nine-slice sprite from the layout, gives it a dissolve shader if the layout
 * asks for one, and then adds the backdrop and touch catching. These last two do not depend on the
 * picture, so a control without one can still dim the screen and take touches.
 */
#include "component/ui/controls/UIScale9SpriteBox.h"

#include "component/ShaderManager.h"
#include "component/ui/controls/Backdrop.h"
#include "component/ui/layout/ControlFields.h"
#include "engine/nodes/NineSliceSprite.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/TextureCache.h"

namespace cc {
namespace {

// Insets that are all zero give a plain sprite. An empty name gives null, which the constructor
// and getBaseGLProgramState() both allow for.
engine::DrawableNode* createSprite(const std::string& picture, const engine::Insets& insets) {
    if (picture.empty()) return nullptr;
    if (insets == engine::Insets{}) return engine::Sprite::create(picture);
    engine::NineSliceSprite* sprite = engine::NineSliceSprite::create(picture);
    if (sprite) sprite->setInsets(insets);
    return sprite;
}

engine::ProgramState* createDissolveShader() {
    engine::ProgramState* state = ShaderManager::instance().getOrCreateWithGLProgram("shader/dissolve.fsh");
    if (!state) return nullptr;
    state->setUniformTexture("_DissolveMap", engine::TextureCache::instance().addImage("CodeUse/dissolve.png"));
    // These are starting values; getBaseGLProgramState() gives callers the state through which
    // they can change them.
    state->setUniformFloat("_DissolveThreshold", 0);
    state->setUniformVec4("_Color", engine::Vec4(0));
    return state;
}

}  // namespace

UIScale9SpriteBox::UIScale9SpriteBox(const std::string& formName, const std::string& elementName,
                                     const UISourceControlData& data) {
    const ControlFields<ControlType::Scale9SpriteBox> fields(data);
    initFromLayout(formName, elementName, data);

    sprite_ =
        wrap(createSprite(fields.name("picture"), {fields.decimal("insets.left"), fields.decimal("insets.right"),
                                                   fields.decimal("insets.top"), fields.decimal("insets.bottom")}));
    if (sprite_ && layoutValue(FormDataType::Dissolves) == 1) sprite_->setProgramState(createDissolveShader());
    // The backdrop spans the whole screen, not just the control's rectangle.
    addBackdrop(*this, fields.colour("backdrop"), {0, 0}, kWholeScreen);
    catchTouches(fields.choice<TouchCatching>("touch"), fields.integer("tap_outside"));
}

engine::ProgramState* UIScale9SpriteBox::getBaseGLProgramState() {
    return sprite_ ? sprite_->getProgramState() : nullptr;
}

}  // namespace cc
