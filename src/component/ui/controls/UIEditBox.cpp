/*
 * Puts an engine edit box over the control's area, sets it up from the layout and keeps its touch
 * state in step with the control's.
 */
#include "component/ui/controls/UIEditBox.h"

#include <algorithm>

#include "component/ui/layout/ControlFields.h"

namespace cc {

UIEditBox::UIEditBox(const std::string& formName, const std::string& elementName, const UISourceControlData& data) {
    using engine::EditBox;
    const ControlFields<ControlType::EditBox> fields(data);
    initFromLayout(formName, elementName, data);

    // Takes the control's size, so initFromLayout() has to come first.
    editBox_ = wrap(engine::make<EditBox>(getContentSize(), fields.name("picture")));
    editBox_->setText(fields.text("text"));
    editBox_->setPlaceholder(fields.text("placeholder"));
    editBox_->setTextStyle(static_cast<float>(fields.integer("font_size")), fields.colour("colour"));
    editBox_->setPlaceholderStyle(static_cast<float>(fields.integer("placeholder_font_size")),
                                  fields.colour("placeholder_colour"));
    // A negative length in the layout counts as 0.
    editBox_->setMaxLength(std::max(fields.integer("max_length"), 0));
    editBox_->setInputMode(fields.choice<EditBox::InputMode>("input_mode"));
    editBox_->setInputFlag(fields.choice<EditBox::InputFlag>("input_flag"));
    editBox_->setReturnKey(fields.choice<EditBox::ReturnKey>("return_key"));
}

// The edit box has its own touch switch, so both are set. It is used without a null check, hence
// only after the constructor has made it.
void UIEditBox::setEnableUserTouch(bool enable) {
    UIBase::setEnableUserTouch(enable);
    editBox_->setTouchEnabled(enable);
}

}  // namespace cc
