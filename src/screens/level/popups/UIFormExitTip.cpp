/*
 * Shows one of two texts, by whether lives are unlimited, and leaves the level at a tap. The
 * answer is taken once, on opening, so the cost shown is the cost charged even if the unlimited
 * time ends meanwhile.
 */
#include "screens/level/popups/UIFormExitTip.h"

#include "common/SceneSwitch.h"
#include "component/ui/UIManager.h"
#include "player/profile/UserEnergyRecoverManager.h"
#include "player/web/DcUtil.h"
#include "screens/level/ending/LeaveLevel.h"

namespace zun {
namespace {

constexpr auto kCostsLifeText = "tb1";
constexpr auto kCostsNothingText = "or6";
constexpr auto kLeaveButton = "bt2";

}  // namespace

UIFormExitTip::UIFormExitTip(cc::CustomControlCreateFuncParameters&& parameters)
    : hasUnlimitedLives_(UserEnergyRecoverManager::instance().isUnlimited()) {
    initWith(std::move(parameters));
    showElement(kCostsLifeText, !hasUnlimitedLives_);
    showElement(kCostsNothingText, hasUnlimitedLives_);
    onTap(kLeaveButton, [this] { leave(); });
}

void UIFormExitTip::leave() {
    // Stops a second tap from leaving, and paying, twice.
    setTouchEnable(false);
    DcUtil::exitLevel();
    runOutAction();
    if (hasUnlimitedLives_) return enterToNextScene(GameState::Map);
    leaveWithLostLife();
}

}  // namespace zun
