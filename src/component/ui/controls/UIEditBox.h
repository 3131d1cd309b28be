#pragma once

/// A line of text that the player can edit.

#include "component/ui/controls/UIWidgetBox.h"
#include "engine/widgets/EditBox.h"

namespace cc {

class UIEditBox : public CreateT<UIEditBox, UIWidgetBox> {
public:
    UIEditBox(const std::string& formName, const std::string& elementName, const UISourceControlData& data);

    engine::EditBox* getEditBox() const { return editBox_; }
    void setEnableUserTouch(bool enable) override;

private:
    engine::RefPtr<engine::EditBox> editBox_;
};

}  // namespace cc
