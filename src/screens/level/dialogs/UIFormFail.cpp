/*
 * Closes a lost level and offers two ways on. Opening it stops the music and may start an offer,
 * and initWithPanel then fills in the open targets and reports the loss. A replay closes the form
 * with its exit callback in place, whereas leaving empties that callback first.
 */
#include "screens/level/dialogs/UIFormFail.h"

#include "common/SceneSwitch.h"
#include "component/sound/SoundManager.h"
#include "component/ui/UIManager.h"
#include "player/offers/FirstValueGiftManager.h"
#include "player/profile/UserEnergyRecoverManager.h"
#include "player/profile/UserManager.h"
#include "player/web/DcUtil.h"
#include "screens/level/dialogs/TargetRow.h"
#include "screens/level/ending/LeaveLevel.h"
#include "screens/level/targets/LevelTargetPanel.h"

namespace zun {
namespace {

constexpr auto kTargetRow = "tb2";
constexpr auto kReplayButton = "bt1";
constexpr auto kLeaveButton = "bt2";

/// The first loss from this top level on starts the first-purchase offer.
constexpr int kFirstOfferLevel = 6;

}  // namespace

UIFormFail::UIFormFail(cc::CustomControlCreateFuncParameters&& parameters) {
    initWith(std::move(parameters));
    onTap(kReplayButton, [this] { replay(); });
    // Whether lives are unlimited is read when the form opens, so a period that runs out while it
    // is showing still counts.
    onTap(kLeaveButton, [this, unlimited = UserEnergyRecoverManager::instance().isUnlimited()] { leave(unlimited); });

    if (UserManager::instance().topLevel() >= kFirstOfferLevel) FirstValueGiftManager::instance().offerOnce();
    cc::SoundManager::instance().setMusicStop();
}

void UIFormFail::initWithPanel(LevelTargetPanel* targets) {
    showOpenTargets(find(kTargetRow), *targets, TargetLook::AsInPlay);
    DcUtil::failLevel(targets->getAllSurPlusNum());
}

void UIFormFail::replay() {
    setTouchEnable(false);
    cc::SoundManager::instance().playSound("sounds/replay.mp3");
    runOutAction();
}

void UIFormFail::leave(bool livesWereUnlimited) {
    setTouchEnable(false);
    setOnExitCallback({});
    // Either case goes straight to the map and skips leaveWithLostLife.
    if (livesWereUnlimited || !UserManager::instance().userRef().isFirstMapTeachingComplete) {
        return enterToNextScene(GameState::Map);
    }
    runOutAction();
    leaveWithLostLife();
}

}  // namespace zun
