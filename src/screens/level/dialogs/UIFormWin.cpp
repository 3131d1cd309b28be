/*
 * Shows the best result for the level just won and takes the player back to the map. The
 * constructor does the whole set-up from GameData and the saved score, so the win must be recorded
 * before the form is made. Collecting and the end of a doubling video both pass through leave,
 * whose hasLeft_ lets only the first one on. The video pays reward_ once more and waits a moment
 * before the map.
 */
#include "screens/level/dialogs/UIFormWin.h"

#include "common/LevelCatalogue.h"
#include "common/RefreshEvents.h"
#include "common/SceneSwitch.h"
#include "common/Tools.h"
#include "component/animation/AniPlayer.h"
#include "component/ui/controls/UIAniBox.h"
#include "forms/HostRequests.h"
#include "host/KivoSDK.h"
#include "player/GameData.h"
#include "player/profile/UserManager.h"

namespace zun {
namespace {

constexpr auto kStarsBox = "or2";
constexpr auto kScoreLabel = "tb4";
constexpr auto kRewardPanel = "or13";
constexpr auto kRewardLabel = "tb3";
constexpr auto kNoRewardPanel = "or14";
constexpr auto kCollectButton = "bt1";
constexpr auto kDoubleButton = "bt2";
constexpr auto kNoVideoButton = "bt3";

constexpr float kSecondsToAdmireDoubling = 1.3f;

// The animations of the stars box: for each number of stars, one that brings them in and one in which they rest.
constexpr int arrivalOf(int stars) {
    // For 0, 1, 2 and 3 stars the arrivals are 5, 7, 9 and 11, and the rests 6, 8, 10 and 12.
    return 5 + 2 * stars;
}

constexpr int restOf(int stars) {
    return arrivalOf(stars) + 1;
}

// The follow-up is set on each call, so an empty one clears that of the animation before and ends
// the chain.
void play(cc::BaseAniPlayer& player, int action, cc::AniPlayState state, std::function<void()> then = {}) {
    player.setActionID(action);
    player.setPlayState(state);
    player.setPlayOverFunction(std::move(then));
}

}  // namespace

UIFormWin::UIFormWin(cc::CustomControlCreateFuncParameters&& parameters) {
    initWith(std::move(parameters));
    const GameData& game = GameData::instance();
    const LevelMapMeta* level = LevelCatalogue::instance().getMeta(game.levelId);
    const int bestScore = UserManager::instance().getUserScore(game.levelId);
    // Counted from the best score, so a weaker win still shows the stars earned earlier.
    const int stars = level ? level->starsFor(bestScore) : 0;

    playStars(stars);
    setLabel(kScoreLabel, bestScore);
    if (game.isStarImproved) {
        reward_ = game.winCoins;
        offerReward();
    } else {
        showElement(kNoRewardPanel);
    }
    onTap(kCollectButton, [this] {
        if (leave()) enterToNextScene(GameState::Map);
    });
    onRefresh(refresh::kDoubleCoinsVideo, [this] { onDoubled(); });
}

void UIFormWin::playStars(int stars) {
    const auto* box = find<cc::UIAniBox>(kStarsBox);
    cc::BaseAniPlayer* player = box && box->getAniPlayer() ? box->getAniPlayer()->getPlayer() : nullptr;
    if (!player) return;

    using enum cc::AniPlayState;
    // Example with 3 stars: animation 6 plays once, then 11 once, then 12 in a loop.
    play(*player, restOf(0), Once, [player, stars] {
        play(*player, arrivalOf(stars), Once, [player, stars] { play(*player, restOf(stars), Loop); });
    });
}

void UIFormWin::offerReward() {
    showElement(kRewardPanel);
    setLabel(kRewardLabel, reward_);
    // With either button missing the coins are shown without the offer of a video; collecting is
    // registered in the constructor and still works.
    if (!find(kDoubleButton) || !find(kNoVideoButton)) return;

    const bool hasVideo = hostRequest::isVideoReady();
    showElement(kDoubleButton, hasVideo);
    showElement(kNoVideoButton, !hasVideo);
    if (!hasVideo) return;
    KivoSDK::trackEvent("show_doublevideo");
    onTap(kDoubleButton, [] {
        KivoSDK::trackEvent("show_doublevideo_click");
        hostRequest::video(VideoType::DoubleCoins);
    });
}

void UIFormWin::onDoubled() {
    // Paid before the pause, so that quitting during it loses nothing.
    if (!leave()) return;
    auto& user = UserManager::instance();
    // The win itself has paid reward_ once, so with 50 coins this adds another 50 and the label
    // shows 100.
    user.addSecondaryCurrency(reward_);
    user.addDoubleCoinCount(1);
    setLabel(kRewardLabel, 2 * reward_);
    Tools::doDelayAction(this, kSecondsToAdmireDoubling, [] { enterToNextScene(GameState::Map); });
}

bool UIFormWin::leave() {
    // A second tap, or a video that ends as the form leaves, must not pay again.
    if (std::exchange(hasLeft_, true)) return false;
    setTouchEnable(false);
    // Cleared so that these coins are not offered again by a later win form.
    GameData::instance().isStarImproved = false;
    return true;
}

}  // namespace zun
