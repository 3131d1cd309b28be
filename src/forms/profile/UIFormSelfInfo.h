#pragma once

#include "component/ui/UICustomBase.h"
#include "component/ui/controls/UIEditBox.h"

namespace zun {

/// Turns the start and the end of a nickname's edit into refresh events.
class EditBoxDelegateCustom : public engine::EditBoxDelegate {
public:
    void editBoxEditingDidBegin(engine::EditBox&) override;
    void editBoxReturn(engine::EditBox&) override;
};

/// "infor": who the player is, the sound switches, and logging in and out. A player who is logged in goes by the social
/// network's name and picture; any other can change both. When it closes, it hands over the login gift if that is due.
class UIFormSelfInfo : public cc::CreateSimpleT<UIFormSelfInfo, cc::UICustomBase> {
public:
    explicit UIFormSelfInfo(cc::CustomControlCreateFuncParameters&& parameters);

private:
    void initBaseSelfInfo();
    void initNickname();
    void initButton();
    void showAvatar();
    void showNickname();
    void showLoginState();
    void onLoginChanged();
    void confirmLogout();

    EditBoxDelegateCustom nicknameDelegate_;
};

}  // namespace zun
