/*
 * Builds the profile from the stored user data and the host's login state, then keeps it current
 * through refresh events. The nickname box reports its edits through a delegate that fires such
 * events, and the handlers set up here store and redisplay the name. A login or logout switches
 * the controls between guest and logged-in use and has the avatar redrawn here and on the map.
 */
#include "forms/profile/UIFormSelfInfo.h"

#include "common/RefreshEvents.h"
#include "component/ui/UIManager.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "forms/profile/UIFormNetLoading.h"
#include "forms/rewards/LoginGift.h"
#include "host/KivoSDK.h"
#include "player/GameData.h"
#include "player/profile/PlayerName.h"
#include "player/profile/UserManager.h"
#include "widgets/Avatar.h"
#include "widgets/SoundSwitches.h"

namespace zun {
namespace {

constexpr auto kFlagHolder = "or5";
constexpr auto kNicknameBox = "tb1";
constexpr auto kNicknameField = "or6";
constexpr auto kNicknamePencil = "bt7";
constexpr auto kLevelLabel = "tb2";
constexpr auto kIdLabel = "tb3";
constexpr auto kAvatarButton = "or4";
constexpr auto kAvatarPencil = "bt8";
constexpr auto kVersionLabel = "tb6";
constexpr auto kSoundSwitch = "bt1";
constexpr auto kMusicSwitch = "bt2";
constexpr auto kCloseButton = "bt3";
constexpr auto kLoginButton = "bt6";
constexpr auto kLogoutButton = "bt4";

constexpr auto kLogoutQuestion = "fb_tips1";
constexpr auto kStayButton = "bt1";
constexpr auto kConfirmButton = "bt2";

constexpr auto kWholeWorld = "WW";
constexpr float kAvatarWidth = 160;
constexpr int kAvatarZ = 1;
constexpr int kAvatarTag = 10;

/// Null for a country that has no flag.
engine::Sprite* createFlag() {
    const std::string country = KivoSDK::getConfig(HostSetting::CountryCode);
    const std::string frame = "flag/" + (country.empty() ? kWholeWorld : country) + "@2x.png";
    return engine::Sprite::createWithSpriteFrame(engine::SpriteFrameCache::instance().getSpriteFrameByName(frame));
}

}  // namespace

UIFormSelfInfo::UIFormSelfInfo(cc::CustomControlCreateFuncParameters&& parameters) {
    initWith(std::move(parameters));
    initBaseSelfInfo();
    initButton();
    setLabel(kVersionLabel, GameData::instance().version);
    // The flag is read as the form exits, so a gift that falls due while the form is open still
    // counts.
    setOnExitCallback([] {
        if (UserManager::instance().extendRef().isPresentCoinNext_FB) showLoginGift();
    });
}

void UIFormSelfInfo::initBaseSelfInfo() {
    addToElement(kFlagHolder, createFlag());
    initNickname();
    setLabel(kLevelLabel, UserManager::instance().topLevel());
    setLabel(kIdLabel, "ID: " + playerName::idToShow());
    showAvatar();
    onRefresh(refresh::kAvatarOnProfile, [this] { showAvatar(); });
}

void UIFormSelfInfo::initNickname() {
    const auto* control = find<cc::UIEditBox>(kNicknameBox);
    if (!control) return;
    engine::EditBox* box = control->getEditBox();
    box->setCascadeOpacityEnabled(true);
    // The box is given the address of a member of this form, so it must not use the delegate after
    // the form is gone.
    box->setDelegate(&nicknameDelegate_);
    showNickname();

    onTap(kNicknamePencil, [box] { box->beginEditing(); });
    // Editing starts from the stored nickname, not from the text that `playerName::toShow` put in
    // the box.
    onRefresh(refresh::kNicknameEditBegan, [box] { box->setText(UserManager::instance().extendRef().nickName); });
    onRefresh(refresh::kNicknameEditEnded, [this, box] {
        // An empty entry is not stored. The call below then replaces it with the name to show.
        if (!box->getText().empty()) UserManager::instance().setNickName(box->getText());
        showNickname();
    });
    onRefresh(refresh::kLoginOnNickname, [this] { showNickname(); });
    onRefresh(refresh::kLogoutOnNickname, [this] { showNickname(); });
}

void UIFormSelfInfo::initButton() {
    bindSoundSwitches(*this, {.sound = kSoundSwitch, .music = kMusicSwitch});
    onTap(kCloseButton, [this] { runOutAction(); });
    onTap(kLoginButton, UIFormNetLoading::logIn);
    onTap(kLogoutButton, [this] { confirmLogout(); });
    // Sets the controls directly: `onLoginChanged` would also fire the avatar events, and nothing
    // has changed yet.
    showLoginState();
    onRefresh(refresh::kLoginOnProfile, [this] { onLoginChanged(); });
}

void UIFormSelfInfo::showAvatar() {
    cc::UIBase* holder = find(kAvatarButton);
    if (!holder) return;
    // Each refresh adds a new picture under the same tag, so the old one has to go first or they
    // would pile up.
    holder->removeChild(holder->getChildByTag(kAvatarTag));
    if (auto* avatar = createAvatarPicture(kAvatarWidth)) holder->addChild(avatar, kAvatarZ, kAvatarTag);
}

void UIFormSelfInfo::showNickname() {
    if (const auto* box = find<cc::UIEditBox>(kNicknameBox)) box->getEditBox()->setText(playerName::toShow());
}

void UIFormSelfInfo::showLoginState() {
    const bool isGuest = !KivoSDK::isLogin();
    showElement(kLogoutButton, !isGuest);
    // These are of use to a guest only, so they disappear on login, when the logout button takes
    // over.
    for (const char* name : {kLoginButton, kNicknameField, kNicknamePencil, kAvatarPencil}) showElement(name, isGuest);
    // These two stay visible after login, but no longer respond to the player's touch.
    for (const char* name : {kNicknameBox, kAvatarButton}) {
        if (cc::UIBase* control = find(name)) control->setEnableUserTouch(isGuest);
    }
}

void UIFormSelfInfo::onLoginChanged() {
    showLoginState();
    // Reaches `showAvatar` through this form's own handler.
    refresh::fire(refresh::kAvatarOnProfile);
    refresh::fire(refresh::kAvatarOnMap);
}

void UIFormSelfInfo::confirmLogout() {
    cc::UIBase* question = cc::popUp(kLogoutQuestion);
    if (!question) return;
    // Captures the question by value, because both button handlers run it after `confirmLogout`
    // has returned. Touch goes off first, so that a second tap can't answer again while the
    // question leaves.
    const auto close = [question] {
        question->setTouchEnable(false);
        question->runOutAction();
    };
    question->onTap(kStayButton, close);
    // The question is a form of its own and might outlast this one, whose members the handler
    // uses; hence the guard.
    question->onTap(kConfirmButton, liveness().guard([this, close] {
        close();
        // Logout comes before `onLoginChanged`, which asks the host for the login state to decide
        // what to show.
        KivoSDK::logout();
        UIFormNetLoading::resetLoginFlags();
        onLoginChanged();
        // `onLoginChanged` leaves the nickname alone, so its box needs this event of its own.
        refresh::fire(refresh::kLogoutOnNickname);
    }));
}

void EditBoxDelegateCustom::editBoxEditingDidBegin(engine::EditBox&) {
    // The event carries no box; the form's handlers have captured theirs.
    refresh::fire(refresh::kNicknameEditBegan);
}

void EditBoxDelegateCustom::editBoxReturn(engine::EditBox&) {
    refresh::fire(refresh::kNicknameEditEnded);
}

}  // namespace zun
