/*
 * Builds a clipping node from the layout's stencil picture and moves the control's elements into
 * it once they have been created. Until onChildCreateComplete() runs, the clip holds at most its
 * backdrop.
 */
#include "component/ui/controls/UIClipBox.h"

#include "component/ui/controls/Backdrop.h"
#include "component/ui/layout/ControlFields.h"
#include "engine/nodes/ClippingNode.h"
#include "engine/nodes/Sprite.h"

namespace cc {

UIClipBox::UIClipBox(const std::string& formName, const std::string& elementName, const UISourceControlData& data) {
    const ControlFields<ControlType::ClipBox> fields(data);
    initFromLayout(formName, elementName, data);

    const std::string stencil = fields.name("picture");
    auto* clip = engine::ClippingNode::create(stencil.empty() ? nullptr : engine::Sprite::create(stencil));
    clip->setAlphaThreshold(fields.decimal("alpha_threshold"));
    clip->setInverted(fields.flag("inverted"));
    // The clip stands between the control and its elements, so it has to pass colour and opacity
    // down to them.
    clip->setCascadeColorEnabled(true);
    clip->setCascadeOpacityEnabled(true);
    // The backdrop is a child of the clip, so the stencil cuts it too.
    addBackdrop(*clip, fields.colour("backdrop"), {0, 0}, getContentSize());
    clip_ = clip;
    addChild(clip);
}

void UIClipBox::onChildCreateComplete() {
    UIBase::onChildCreateComplete();
    for (UIBase* element : Elements(getElements())) {
        clip_->addChild(element);
        recordElement(*element);
    }
}

}  // namespace cc
