#include "forms/profile/UIFormNetLoading.h"

#include "common/RefreshEvents.h"
#include "component/ui/UIManager.h"
#include "component/ui/controls/UIAniBox.h"
#include "forms/rewards/LoginGift.h"
#include "host/KivoSDK.h"
#include "player/GameData.h"
#include "player/cloud/DataServerManager.h"
#include "player/profile/UserManager.h"

namespace zun {
namespace {

constexpr auto kName = "loading_3";
constexpr auto kSpinner = "or3";

constexpr auto kNotice = "fb_tips2";
constexpr auto kSuccessText = "tb1";
constexpr auto kFailureText = "tb2";

constexpr auto kWatch = "isSuccessStorage";
constexpr float kPatienceSeconds = 10;

cc::UIBase* showNotice(std::string_view text) {
    cc::UIBase* notice = cc::popUp(kNotice);
    if (!notice) return nullptr;
    for (const char* each : {kSuccessText, kFailureText}) notice->showElement(each, each == text);
    return notice;
}

void tellLoginChanged() {
    for (const char* event : {refresh::kLoginOnProfile, refresh::kLoginOnTitle, refresh::kLoginOnNickname}) {
        refresh::fire(event);
    }
}

void reportFailure() {
    showNotice(kFailureText);
    if (KivoSDK::isLogin()) KivoSDK::logout();
    UIFormNetLoading::resetLoginFlags();
}

/// The title and the profile showed the player as logged in.
void reportFailedTakeUp() {
    reportFailure();
    tellLoginChanged();
}

void offerConflict() {
    cc::popUp("conflict");
}

/// The notice may be missing.
void reconcileSaves(cc::UIBase* notice) {
    UserManager& user = UserManager::instance();
    const StorageDataKit& cloud = DataServerManager::instance().lastPulledSave();
    if (!GameData::instance().isPullConflict) {
        earnLoginGift();
    } else if (cloud.topLevelId > user.topLevel()) {
        // The choice comes once the notice has been read, and settles the login.
        notice ? notice->setOnExitCallback(offerConflict) : offerConflict();
        return;
    } else {
        // The next win replaces the cloud's save. All that it has to tell is whether the gift was had.
        user.setIsLoginInFBFirstTime(cloud.isLoginInFBFirstTime);
    }
    DataServerManager::settleLogin();
}

void reportSuccess() {
    reconcileSaves(showNotice(kSuccessText));
    tellLoginChanged();
}

}  // namespace

UIFormNetLoading::UIFormNetLoading(cc::CustomControlCreateFuncParameters&& parameters) : failure_(reportFailure) {
    initWith(std::move(parameters));
}

void UIFormNetLoading::logIn() {
    resetLoginFlags();
    // Before the host may answer, so that no kill leaves a login that is not to be taken up again.
    DataServerManager::beginLogin();
    KivoSDK::login();
    watch(reportFailure);
}

void UIFormNetLoading::takeUpLogin() {
    resetLoginFlags();
    DataServerManager::instance().loadingServeData(DataServerManager::WithServer::Yes);
    watch(reportFailedTakeUp);
}

void UIFormNetLoading::watch(Outcome failure) {
    auto* form = cc::popUp<UIFormNetLoading>(kName);
    if (!form) return;
    form->failure_ = failure;
    form->registerFBAndStorageCallback();
}

void UIFormNetLoading::resetLoginFlags() {
    GameData& game = GameData::instance();
    game.isLoginOk = game.isRegisterOk = game.isPullOk = true;
    game.isPullConflict = game.isPullNoConflict = false;
}

void UIFormNetLoading::registerFBAndStorageCallback() {
    if (auto* spinner = find<cc::UIAniBox>(kSpinner)) spinner->reset();
    schedule(kWatch, 0, [this](float seconds) { check(seconds); });
}

void UIFormNetLoading::check(float seconds) {
    const GameData& game = GameData::instance();
    if (!game.isLoginOk || !game.isRegisterOk || !game.isPullOk) return endWith(failure_);
    if (game.isPullConflict || game.isPullNoConflict) return endWith(reportSuccess);
    secondsWaited_ += seconds;
    if (secondsWaited_ >= kPatienceSeconds) endWith(failure_);
}

void UIFormNetLoading::endWith(Outcome outcome) {
    setOnExitCallback(outcome);
    unschedule(kWatch);
    removePopUp();
}

}  // namespace zun
