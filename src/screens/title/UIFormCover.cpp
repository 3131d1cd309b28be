#include "screens/title/UIFormCover.h"

#include "common/SceneSwitch.h"
#include "component/animation/AniPlayer.h"
#include "component/sound/SoundManager.h"
#include "component/ui/controls/UIAniBox.h"
#include "component/ui/controls/UIProgressBar.h"
#include "engine/actions/Actions.h"
#include "player/GameData.h"
#include "player/profile/UserManager.h"

namespace zun {
namespace {

constexpr auto kGauge = "or10";
constexpr auto kLoadingGroup = "or9";
constexpr auto kVersionLabel = "tb4";
constexpr auto kMascot = "or5";
constexpr auto kLogo = "or2";
constexpr auto kButtonGroup = "or7";
constexpr auto kGuestPlayButton = "bt4";

constexpr auto kMusic = "music/music_cover_xmas.mp3";
constexpr float kOpeningSeconds = 2.5f;
constexpr int kLogoEntersAction = 4;
constexpr int kLogoRestsAction = 5;
constexpr int kFirstLevel = 1;

}  // namespace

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
}

void UIFormCover::endOpening() {
    judgeFBButton();
    showElement(kVersionLabel);
    showLogo();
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
        logo->setPlayOverFunction({});
    });
}

void UIFormCover::judgeFBButton() {
    offer(kGuestPlayButton, true, [this] { play(kGuestPlayButton); });
    if (auto* buttons = find(kButtonGroup)) buttons->runEnterAction();
}

void UIFormCover::offer(const std::string& button, bool offered, std::function<void()> handler) {
    showElement(button, offered);
    onTap(button, std::move(handler));
    if (auto* element = find(button)) element->setEnableUserTouch(offered);
}

void UIFormCover::play(const std::string& button) {
    find(button)->setEnableUserTouch(false);
    if (!UserManager::instance().userRef().isFirstTimeEnterGame) return enterToNextScene(GameState::Map);
    GameData::instance().levelId = kFirstLevel;
    enterToNextScene(GameState::Level);
}

}  // namespace zun
