/*
 * Polls the profile and the recovery manager on each frame and writes what they say into a copied
 * part of the map layout. `curEnergy_` is the number last shown: it tells a frame whether the
 * lives have changed, and a tap whether there is something to refill. `init` has to set `layout_`
 * first, since the other methods go through it.
 */
#include "widgets/EnergyButton.h"

#include "common/RefreshEvents.h"
#include "common/Tools.h"
#include "component/ui/UIManager.h"
#include "player/profile/UserEnergyRecoverManager.h"
#include "player/profile/UserManager.h"
#include "widgets/LayoutPart.h"

namespace {

constexpr auto kLayout = "map";
constexpr auto kWidget = "or19";
constexpr auto kLivesLabel = "tb2";
constexpr auto kCountdownLabel = "tb5";
constexpr auto kUnlimitedMark = "or21";
constexpr auto kRefillMark = "or14";
constexpr auto kButton = "bt1";

}  // namespace

bool EnergyButton::init() {
    layout_ = &addLayoutPart(*this, kLayout, kWidget);
    showLives();
    // Called once by hand so that the marks and the countdown are right before the first scheduled
    // call.
    perFrameCheckEnergyChange();
    schedule("perFrameCheckEnergyChange", 0, [this](float) { perFrameCheckEnergyChange(); });
    layout_->onRefresh(refresh::kLife, [this] { showLives(); });
    layout_->onTap(kButton, [this] {
        if (curEnergy_ < kFullLives) cc::popUp("life_shop");
    });
    return true;
}

engine::Node* EnergyButton::getLifeAniNode() const {
    return layout_->find(kLivesLabel);
}

std::string EnergyButton::countdownText(int seconds) {
    // Just zero becomes "Full"; other values go to the formatter.
    return seconds == 0 ? "Full" : Tools::convertSecondToMinuteFormat(seconds, false, false);
}

void EnergyButton::showLives() {
    curEnergy_ = UserManager::instance().lives();
    const bool canRefill = curEnergy_ < kFullLives;
    layout_->showElement(kRefillMark, canRefill);
    // At full lives the button stops taking touches, and the tap handler checks the number again
    // by itself.
    if (auto* button = layout_->find(kButton)) button->setEnableUserTouch(canRefill);
    layout_->setLabel(kLivesLabel, curEnergy_);
}

void EnergyButton::perFrameCheckEnergyChange() {
    const auto& recovery = UserEnergyRecoverManager::instance();
    layout_->showElement(kUnlimitedMark, recovery.isUnlimited());
    // The unlimited mark and the number of lives exclude each other, so exactly one of them is
    // asked to show.
    layout_->showElement(kLivesLabel, !recovery.isUnlimited());
    if (curEnergy_ != UserManager::instance().lives()) showLives();
    setLeftSecondToRecover(recovery.getCountdownSecondRemain());
}

void EnergyButton::setLeftSecondToRecover(int seconds) {
    layout_->setLabel(kCountdownLabel, countdownText(seconds));
}
