/*
 * Offers a player who is out of moves one of three panels: the revive pack, a video, or gems
 * alone. initWithRevive picks the panel and starts the countdown, whose end closes the form. Gems
 * and the video both go through continueLevel, which takes board_ so that the level resumes once
 * at most, and drops the exit callback that would treat the closing as a refusal. The pack button
 * only sets a flag and closes, leaving the exit callback to open the pack's own form.
 */
#include "screens/level/dialogs/UIFormMore5.h"

#include <algorithm>
#include <array>

#include "board/GameBoardLogic.h"
#include "common/RefreshEvents.h"
#include "component/animation/Spine.h"
#include "component/ui/UIManager.h"
#include "forms/HostRequests.h"
#include "host/KivoSDK.h"
#include "player/GameData.h"
#include "player/profile/UserManager.h"
#include "player/web/DcUtil.h"
#include "screens/level/targets/LevelTargetPanel.h"

namespace zun {
namespace {

constexpr auto kCountdownHolder = "or3";
constexpr auto kUnusedPanel = "or14";

constexpr auto kPlainPanel = "or9";
constexpr auto kPlainGemButton = "bt2";
constexpr auto kPlainPrice = "tb2";

constexpr auto kVideoPanel = "or8";
constexpr auto kVideoButton = "bt4";
constexpr auto kVideoGemButton = "bt3";
constexpr auto kVideoPrice = "tb3";

constexpr auto kPackPanel = "or15";
constexpr auto kPackButton = "bt5";
constexpr auto kFirstPackCaption = "tb4";
constexpr auto kFirstPackBadge = "or18";
constexpr auto kLaterPackCaption = "tb5";
constexpr auto kPackGemButton = "bt6";
constexpr auto kPackPrice = "tb6";

/// By the number of continues used in this level.
constexpr std::array kGemPrices{9, 16, 25};
constexpr double kLeastShareLeftForVideo = 0.2;
constexpr int kDefaultVideosPerDay = 10;

// The clamp keeps the last price for later continues: counts of 0, 1, 2 and 3 give 9, 16, 25 and
// 25 gems.
int gemPrice() {
    return kGemPrices[std::clamp<int>(GameData::instance().reviveCount, 0, kGemPrices.size() - 1)];
}

// Example: with 20 targets in all, 5 left is a share of 0.25 and passes, while 4 left is 0.2 and
// does not. A total of zero is refused before the division.
bool judgeTarget(const LevelTargetPanel& targets) {
    const int total = targets.totalTargetCount();
    return total > 0 && static_cast<double>(targets.getAllSurPlusNum()) / total > kLeastShareLeftForVideo;
}

bool mayWatchVideo(const LevelTargetPanel& targets) {
    const int videosPerDay = KivoSDK::getRemoteConfigInt("show_revivalvideo_times", kDefaultVideosPerDay);
    return hostRequest::isVideoReady() && !GameData::instance().isReviveUsed && judgeTarget(targets) &&
           UserManager::instance().extendRef().reviveCount < videosPerDay;
}

}  // namespace

UIFormMore5::UIFormMore5(cc::CustomControlCreateFuncParameters&& parameters) {
    initWith(std::move(parameters));
    hideElement(kUnusedPanel);
    onRefresh(refresh::kExtraMovesVideo, [this] { onVideoWatched(); });
}

void UIFormMore5::initWithRevive(GameBoardLogic* board, LevelTargetPanel* targets) {
    board_ = board;
    // For a player who has hidden the pack's own form, a near win puts a button for it here
    // instead. This is tested first, so the pack goes before the video.
    if (GameData::instance().isReGiftHidden && targets->getAllSurPlusNum() <= kMostTargetsLeftForPack) {
        offerPack();
    } else if (mayWatchVideo(*targets)) {
        offerVideo();
    } else {
        showElement(kPlainPanel);
        registerReviveGoldButton(kPlainGemButton, kPlainPrice);
    }
    timeOverJump();
}

void UIFormMore5::offerPack() {
    const bool boughtBefore = UserManager::instance().extendRef().revivalGiftValueHasBuy;
    showElement(kPackPanel);
    showElement(boughtBefore ? kLaterPackCaption : kFirstPackCaption);
    showElement(kFirstPackBadge, !boughtBefore);
    onTapWhileActive(kPackButton, [this] {
        GameData::instance().isReGiftForced = true;
        runOutAction();
    });
    registerReviveGoldButton(kPackGemButton, kPackPrice);
}

void UIFormMore5::offerVideo() {
    KivoSDK::trackEvent("show_revivalvideo");
    showElement(kVideoPanel);
    onTapWhileActive(kVideoButton, [] {
        KivoSDK::trackEvent("show_revivalvideo_click");
        hostRequest::video(VideoType::ExtraMoves);
    });
    registerReviveGoldButton(kVideoGemButton, kVideoPrice);
}

void UIFormMore5::registerReviveGoldButton(const char* button, const char* priceLabel) {
    setLabel(priceLabel, gemPrice());
    onTapWhileActive(button, [this] { buyWithGems(); });
}

// Asks active_ at the time of the tap, so buttons registered once go dead as soon as the form
// starts to leave.
void UIFormMore5::onTapWhileActive(const char* button, std::function<void()> handler) {
    showElement(button);
    onTap(button, [this, handler = std::move(handler)] {
        if (active_) handler();
    });
}

void UIFormMore5::timeOverJump() {
    countdown_ = cc::Spine::create("countdown");
    if (!addToElement(kCountdownHolder, countdown_)) return;
    countdown_->setAnimation(0, "show", false);
    countdown_->setCompleteListener([this](cc::TrackEntry*) { runOutAction(); },
                                    [this](cc::TrackEntry*) { active_ = false; });
}

void UIFormMore5::runOutActionBy(const ActionWrap& wrap) {
    active_ = false;
    // The listener would otherwise call runOutAction again on a form that is already leaving.
    if (countdown_) countdown_->setCompleteListener({});
    UICustomBase::runOutActionBy(wrap);
}

void UIFormMore5::buyWithGems() {
    // Read before continueLevel, so that nothing the continue changes can alter the amount
    // charged.
    const int price = gemPrice();
    if (UserManager::instance().gems() >= price) {
        if (!continueLevel()) return;
        UserManager::instance().addPrimaryCurrency(-price);
        ++DcUtil::levelInfo().costRetry;
        return;
    }

    UIBase* shop = cc::popUp("shop");
    if (!shop || !countdown_) return;
    // The countdown must not close the offer while the player is buying gems for it, so it resumes
    // only when the shop exits.
    countdown_->pauseAnimation();
    shop->setOnExitCallback(liveness().guard([this] { countdown_->resumeAnimation(); }));
}

void UIFormMore5::onVideoWatched() {
    // active_ is not asked here, so a video that ends while the form is leaving still continues
    // the level, if board_ has not been taken.
    if (!continueLevel()) return;
    UserManager::instance().addReviveCount(1);
    ++DcUtil::levelInfo().videoRetry;
}

bool UIFormMore5::continueLevel() {
    GameBoardLogic* board = std::exchange(board_, nullptr);
    if (!board) return false;
    GameData::instance().isReviveUsed = true;
    // Must come before runOutAction, because this callback is the path towards the loss.
    setOnExitCallback({});
    runOutAction();
    board->resurrect(kContinueMoves);
    return true;
}

}  // namespace zun
