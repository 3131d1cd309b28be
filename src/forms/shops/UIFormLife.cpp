/*
 * Sells lives for gems or a video, and decides on exit what becomes of the level. Scheduled checks
 * keep the labels current and bring the video panel in when its wait is over. Buying, watching and
 * a bundle from the gem shop all set `lifeObtained_`, and `onExit` reads it: with a life the exit
 * callback stays in place, without one it is dropped and the level given up. The flag must
 * therefore be set before the form closes.
 */
#include "forms/shops/UIFormLife.h"

#include "common/RefreshEvents.h"
#include "common/SceneSwitch.h"
#include "common/Time.h"
#include "component/ui/UIManager.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "forms/HostRequests.h"
#include "host/KivoSDK.h"
#include "player/profile/UserEnergyRecoverManager.h"
#include "player/profile/UserManager.h"
#include "widgets/EnergyButton.h"

namespace zun {
namespace {

constexpr auto kLivesLabel = "tb2";
constexpr auto kCountdownLabel = "tb3";
constexpr auto kUnlimitedMark = "unlimited";
constexpr auto kPanelWithVideo = "or5";
constexpr auto kPanelWithoutVideo = "or6";
constexpr auto kVideoButton = "bt2";
constexpr auto kBuyBesideVideoButton = "bt3";
constexpr auto kBuyAloneButton = "bt4";

constexpr int kLivesForSale = 5;
constexpr int kPriceInGems = 9;

/// False while the whole scene is being left, and all its forms with it.
bool isSceneRunning() {
    const engine::Scene* scene = engine::Director::instance().getRunningScene();
    return scene && scene->isRunning();
}

}  // namespace

UIFormLife::UIFormLife(cc::CustomControlCreateFuncParameters&& parameters) {
    initWith(std::move(parameters));
    registerAllTouch();
    updateItemList();
    // Run once by hand, so that the labels are right before the first scheduled call.
    perFrameCheckEnergyChange();
    onRefresh(refresh::kLifeVideo, [this] { onVideoWatched(); });
    schedule("perFrameCheckEnergyChange", 0, [this](float) { perFrameCheckEnergyChange(); });
    schedule("perFrameCheckVideoChange", 0, [this](float) { perFrameCheckVideoChange(); });
}

void UIFormLife::registerAllTouch() {
    onTap(kBuyBesideVideoButton, [this] { buyLives(); });
    onTap(kBuyAloneButton, [this] { buyLives(); });
    onTap(kVideoButton, [] {
        KivoSDK::trackEvent("show_lifevideo_click");
        hostRequest::video(VideoType::Life);
    });
}

void UIFormLife::updateItemList() {
    const bool videoShown = videoAllowed_ && hostRequest::isVideoReady();
    // The exchange reports the video offer once per form, however often the panels switch.
    if (videoShown && !std::exchange(videoShowTracked_, true)) KivoSDK::trackEvent("show_lifevideo");

    for (const char* element : {kPanelWithVideo, kVideoButton, kBuyBesideVideoButton}) showElement(element, videoShown);
    // The exact opposite of the line above, so one buy button is on show whichever panel is up.
    for (const char* element : {kPanelWithoutVideo, kBuyAloneButton}) showElement(element, !videoShown);
}

void UIFormLife::perFrameCheckEnergyChange() {
    const auto& recovery = UserEnergyRecoverManager::instance();
    showElement(kUnlimitedMark, recovery.isUnlimited());
    showElement(kLivesLabel, !recovery.isUnlimited());
    setLabel(kLivesLabel, UserManager::instance().lives());
    setLabel(kCountdownLabel, EnergyButton::countdownText(recovery.getCountdownSecondRemain()));
}

void UIFormLife::perFrameCheckVideoChange() {
    auto& user = UserManager::instance();
    // Once the video is allowed there is nothing left to check, until `onVideoWatched` clears the
    // flag and the wait counts again.
    if (videoAllowed_ || unixNow() < user.getUserVideoTime(UserManager::kLifeVideoId)) return;
    videoAllowed_ = true;
    updateItemList();
    user.setUserVideoTime(UserManager::kLifeVideoId, unixNow());
}

void UIFormLife::buyLives() {
    auto& user = UserManager::instance();
    // Exactly 9 gems are enough, while 8 lead to the gem shop. From 20 gems, 11 remain.
    if (user.gems() < kPriceInGems) return openGemShop();
    lifeObtained_ = true;
    user.addEnergy(kLivesForSale);
    user.addPrimaryCurrency(-kPriceInGems);
    close();
}

void UIFormLife::openGemShop() {
    auto* shop = cc::popUp<cc::UICustomBase>("shop");
    if (!shop) return;
    // A bundle brings unlimited lives, which leaves nothing to buy here.
    shop->setOnExitCallback(liveness().guard([this] {
        // This form may have left the scene by now. If the player came back with gems but no
        // unlimited lives, it stays open for buying.
        if (!isRunning() || !UserEnergyRecoverManager::instance().isUnlimited()) return;
        lifeObtained_ = true;
        close();
    }));
}

void UIFormLife::onVideoWatched() {
    // Takes the video panel away until the next wait is over. The life itself isn't added here.
    videoAllowed_ = false;
    updateItemList();
    lifeObtained_ = true;
    // Short of full lives the shop stays open, so the player can still buy.
    if (UserManager::instance().lives() >= kFullLives) close();
}

void UIFormLife::close() {
    // Or a second tap on the way out would buy again.
    setTouchEnable(false);
    runOutAction();
}

void UIFormLife::onExit() {
    if (!lifeObtained_) {
        // The callback has to go before the base class's `onExit` below, or the level would go on
        // without a life.
        setOnExitCallback({});
        // If the scene itself is being left, giving up could start a second scene switch on top of
        // the first.
        if (isSceneRunning()) giveUpLevel();
    }
    UICustomBase::onExit();
}

void UIFormLife::giveUpLevel() const {
    // Without an opener's type there is no level to give up. After a failed level the way leads to
    // the map; otherwise removing the level-start form is enough.
    if (enterType == StandyByEnterType::None) return;
    if (enterType == StandyByEnterType::AfterFail) return enterToNextScene(GameState::Map);
    cc::UIManager::instance().removePopUpFormByName("standby");
}

}  // namespace zun
