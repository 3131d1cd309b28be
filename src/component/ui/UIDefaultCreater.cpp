#include "component/ui/UIDefaultCreater.h"

#include "component/ui/UIManager.h"
#include "component/ui/controls/UIAniBox.h"
#include "component/ui/controls/UIBGSprite.h"
#include "component/ui/controls/UIButton.h"
#include "component/ui/controls/UICheckBox.h"
#include "component/ui/controls/UICheckBoxGroup.h"
#include "component/ui/controls/UIClipBox.h"
#include "component/ui/controls/UIEditBox.h"
#include "component/ui/controls/UIMultiLayerCheckBoxGroup.h"
#include "component/ui/controls/UIParticleBox.h"
#include "component/ui/controls/UIProgressBar.h"
#include "component/ui/controls/UIRelativeBox.h"
#include "component/ui/controls/UIScale9SpriteBox.h"
#include "component/ui/controls/UIShrinkGroup.h"
#include "component/ui/controls/UISlider.h"
#include "component/ui/controls/UIVideoPlayBox.h"
#include "component/ui/gamepad/UIJoyStick.h"
#include "component/ui/gamepad/UISkillButton.h"
#include "component/ui/labels/UILabelFNT.h"
#include "component/ui/labels/UILabelTTF.h"
#include "component/ui/lists/UIFlowLayoutPanel.h"
#include "component/ui/lists/UIListView.h"
#include "component/ui/richtext/UIRichTextSimple.h"
#include "component/ui/tabs/UIDynamicCheckBoxGroup.h"

namespace cc {
namespace {

template <class Control>
void add(ControlType type) {
    UIManager::instance().registerUIControlCreateFunc(
        type, [](const std::string& formName, const std::string& elementName, const UISourceControlData& data) {
            return Control::create(formName, elementName, data);
        });
}

}  // namespace

void registerUIDefaultCreater() {
    add<UIAniBox>(ControlType::AniBox);
    add<UIButton>(ControlType::Button);
    add<UILabelTTF>(ControlType::LabelTTF);
    add<UILabelFNT>(ControlType::LabelFNT);
    add<UIProgressBar>(ControlType::ProgressBar);
    add<UICheckBox>(ControlType::CheckBox);
    add<UICheckBoxGroup>(ControlType::CheckBoxGroup);
    add<UIMultiLayerCheckBoxGroup>(ControlType::MultiLayerCheckBoxGroup);
    add<UIListView>(ControlType::ListView);
    add<UISkillButton>(ControlType::SkillButton);
    add<UIJoyStick>(ControlType::JoyStick);
    add<UISlider>(ControlType::Slider);
    add<UIRichTextSimple>(ControlType::RichText);
    add<UIEditBox>(ControlType::EditBox);
    add<UIJoyStickWithFourButton>(ControlType::JoyStickWithFourButton);
    add<UIFlowLayoutPanel>(ControlType::FlowLayoutPanel);
    add<UIShrinkGroup>(ControlType::ShrinkGroup);
    add<UIParticleBox>(ControlType::ParticleBox);
    add<UIScale9SpriteBox>(ControlType::Scale9SpriteBox);
    add<UIVideoPlayBox>(ControlType::VideoPlayBox);
    add<UIClipBox>(ControlType::ClipBox);
    add<UIRelativeBox>(ControlType::RelativeBox);
    add<UIBGSprite>(ControlType::BGSprite);
    add<UIDynamicCheckBoxGroup>(ControlType::DynamicCheckBoxGroup);
}

}  // namespace cc
