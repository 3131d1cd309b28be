#pragma once

/// A knob that the player drags along a track.

#include "component/ui/controls/UIWidgetBox.h"
#include "engine/widgets/Slider.h"

namespace cc {

class UISlider : public CreateT<UISlider, UIWidgetBox> {
public:
    UISlider(const std::string& formName, const std::string& elementName, const UISourceControlData& data);

    engine::Slider* getSlider() const { return slider_; }
    void setEnableUserTouch(bool enable) override;

private:
    engine::RefPtr<engine::Slider> slider_;
};

}  // namespace cc
