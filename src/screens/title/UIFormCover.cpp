/*
 * Runs the title from loading to play. The constructor starts the loader, whose end leads to
 * initUI; that starts the music and a timer, and endOpening then settles the login state, brings
 * up buttons and logo and marks the form ready. What is shown follows KivoSDK::isLogin, so a login
 * event on the title simply runs judgeFBButton and showPlayer again. A tap on either play button
 * ends in a scene switch.
 */
#include "screens/title/UIFormCover.h"

#include "common/RefreshEvents.h"
#include "common/SceneSwitch.h"
#include "component/animation/AniPlayer.h"
#include "component/sound/SoundManager.h"
#include "component/ui/controls/UIAniBox.h"
#include "component/ui/controls/UIProgressBar.h"
#include "component/ui/labels/UILabelBase.h"
#include "engine/actions/Actions.h"
#include "engine/base/Post.h"
#include "engine/nodes/Sprite.h"
#include "forms/profile/UIFormConflict.h"
#include "forms/profile/UIFormNetLoading.h"
#include "host/KivoSDK.h"
#include "player/GameData.h"
#include "player/cloud/DataServerManager.h"
#include "player/profile/PlayerName.h"
#include "player/profile/UserManager.h"
#include "widgets/Avatar.h"

namespace zun {
namespace {

constexpr auto kGauge = "or10";
constexpr auto kLoadingGroup = "or9";
constexpr auto kVersionLabel = "tb4";
constexpr auto kMascot = "or5";
constexpr auto kLogo = "or2";
constexpr auto kButtonGroup = "or7";
constexpr auto kLoginButton = "bt3";
constexpr auto kLoginGift = "or17";
constexpr auto kGuestPlayButton = "bt4";
constexpr auto kMemberPlayButton = "bt5";
constexpr auto kAvatarFrame = "or11";
constexpr auto kAvatarHolder = "or12";
constexpr auto kNameLabel = "tb5";

constexpr auto kMusic = "music/music_cover_xmas.mp3";
constexpr float kOpeningSeconds = 2.5f;
constexpr int kLogoEntersAction = 4;
constexpr int kLogoRestsAction = 5;
constexpr int kFirstLevel = 1;

constexpr int kAvatarTag = 1;
constexpr float kAvatarWidth = 90;
constexpr float kAvatarGap = 20;

void logIn() {
    // The call is posted, so a login may have succeeded between the tap and this moment.
    if (!KivoSDK::isLogin()) UIFormNetLoading::logIn();
}

}  // namespace

// The layout must hold the gauge: without it the loader is not started, and initUI, which waits
// for the loader, does not run.
UIFormCover::UIFormCover(cc::CustomControlCreateFuncParameters&& parameters) {
    initWith(std::move(parameters));
    auto* gauge = find<cc::UIProgressBar>(kGauge);
    if (!gauge) return;
    gauge->setDirection(cc::UIProgressBar::Direction::FromBottom);
    loader_.emplace([this] { initUI(); }, [gauge](float percent) { gauge->setPercent(percent, false); });
    loader_->start();
}

void UIFormCover::initUI() {
    cc::SoundManager::instance().playMusic(kMusic, /*loop=*/true, /*volume=*/1, /*force=*/true);
    setLabel(kVersionLabel, GameData::instance().version);
    for (const char* element : {kLoadingGroup, kVersionLabel, kLogo}) hideElement(element);
    showElement(kMascot);
    runAction(engine::act::after(kOpeningSeconds, [this] { endOpening(); }));
    // Fired when a login succeeds, and when one taken up again at the start fails.
    onRefresh(refresh::kLoginOnTitle, [this] {
        judgeFBButton();
        showPlayer();
    });
    onRefresh(refresh::kCloudChoiceDue, UIFormConflict::offerAgain);
}

void UIFormCover::endOpening() {
    if (DataServerManager::isLoginToSettle()) {
        // The outcome arrives later through kLoginOnTitle, whose handler redraws buttons and
        // player. That is why this branch leaves the avatar and name alone.
        UIFormNetLoading::takeUpLogin();
    } else if (KivoSDK::isLogin()) {
        DataServerManager::instance().loadingServeData(DataServerManager::WithServer::No);
        DataServerManager::instance().pushIfWaiting();
        initCoverIconAndNickName();
    }
    judgeFBButton();
    showElement(kVersionLabel);
    showLogo();
    // Set last, so that isReady turns true only once the buttons have been offered.
    ready_ = true;
}

void UIFormCover::showLogo() {
    showElement(kLogo);
    const auto* box = find<cc::UIAniBox>(kLogo);
    cc::BaseAniPlayer* logo = box && box->getAniPlayer() ? box->getAniPlayer()->getPlayer() : nullptr;
    if (!logo) return;
    logo->setActionID(kLogoEntersAction);
    logo->setPlayState(cc::AniPlayState::Once);
    logo->setPlayOverFunction([logo] {
        logo->setActionID(kLogoRestsAction);
        logo->setPlayState(cc::AniPlayState::Loop);
        // Takes the handler off, so that no later end of play sets the resting action again.
        logo->setPlayOverFunction({});
    });
}

// Safe to repeat, as login events require: each button gets its visibility, handler and touch
// anew. Logged out, the login and guest buttons are offered; logged in, only the member button is.
// The gift follows its own flag in the profile, whatever the login state.
void UIFormCover::judgeFBButton() {
    const bool loggedIn = KivoSDK::isLogin();
    showElement(kLoginGift, UserManager::instance().extendRef().isLoginInFBFirstTime);
    offer(kLoginButton, !loggedIn, [this] { engine::post(liveness().guard(logIn)); });
    offer(kGuestPlayButton, !loggedIn, [this] { play(kGuestPlayButton); });
    offer(kMemberPlayButton, loggedIn, [this] { play(kMemberPlayButton); });
    if (auto* buttons = find(kButtonGroup)) buttons->runEnterAction();
}

void UIFormCover::offer(const std::string& button, bool offered, std::function<void()> handler) {
    showElement(button, offered);
    onTap(button, std::move(handler));
    if (auto* element = find(button)) element->setEnableUserTouch(offered);
}

void UIFormCover::play(const std::string& button) {
    // Touch goes off before the switch, so that a second tap can't ask for another one. The button
    // needs no null check, since only its own tap handler leads here.
    find(button)->setEnableUserTouch(false);
    if (!UserManager::instance().userRef().isFirstTimeEnterGame) return enterToNextScene(GameState::Map);
    GameData::instance().levelId = kFirstLevel;
    enterToNextScene(GameState::Level);
}

void UIFormCover::showPlayer() {
    if (KivoSDK::isLogin()) return initCoverIconAndNickName();
    hideElement(kAvatarFrame);
    if (auto* holder = find(kAvatarHolder)) holder->removeChild(holder->getChildByTag(kAvatarTag));
    setLabel(kNameLabel, "");
}

void UIFormCover::initCoverIconAndNickName() {
    showElement(kAvatarFrame);
    auto* holder = find(kAvatarHolder);
    // The old picture goes only once a new one exists, so a failed creation keeps it. Without the
    // removal by tag, each login event would stack another avatar.
    if (auto* avatar = holder ? createAvatarPicture(kAvatarWidth) : nullptr) {
        holder->removeChild(holder->getChildByTag(kAvatarTag));
        holder->addChild(avatar, 0, kAvatarTag);
    }
    initNickName();
}

void UIFormCover::initNickName() {
    setLabel(kNameLabel, playerName::toShow());
    const auto* label = find<cc::UILabelBase>(kNameLabel);
    auto* holder = find(kAvatarHolder);
    if (!label || !holder) return;
    // Measured after the text is set, since the width depends on it. A label at x = 100 with text
    // 120 wide gives 160, which puts the holder at -80 - 20 = -100; a longer name moves it further
    // left.
    const float nameEnd = label->getPosition().x + label->getInnerLabelContentSize().width / 2;
    holder->setHomePosition({-nameEnd / 2 - kAvatarGap, holder->getHomePosition().y});
}

}  // namespace zun
