/*
 * Builds an engine slider from the layout record and puts it in the box through wrap(), then gives
 * it the track's tint, its range and its starting value.
 */
#include "component/ui/controls/UISlider.h"

#include "component/ui/layout/ControlFields.h"

namespace cc {

UISlider::UISlider(const std::string& formName, const std::string& elementName, const UISourceControlData& data) {
    const ControlFields<ControlType::Slider> fields(data);
    initFromLayout(formName, elementName, data);

    const engine::Slider::Pictures pictures{fields.name("picture"), fields.name("progress"), fields.name("ball")};
    slider_ = wrap(engine::make<engine::Slider>(pictures));
    slider_->getTrack().setColor(fields.colour("colour").color());
    // The layout's colour carries its alpha in `a`, which is set separately as the opacity.
    slider_->getTrack().setOpacity(fields.colour("colour").a);
    slider_->setMaximum(fields.integer("max_percent"));
    slider_->setValue(fields.integer("percent"));
}

void UISlider::setEnableUserTouch(bool enable) {
    UIBase::setEnableUserTouch(enable);
    slider_->setTouchEnabled(enable);
}

}  // namespace cc
