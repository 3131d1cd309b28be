/*
 * Plays the treat event's part between the passed level's stars and the opening of the next level.
 * treatAniButtonAction() either passes on at once or leads to showForm(), directly for a stage
 * that is reached, or through openEvent() when the event begins. After the form closes, the map
 * may pan to the next target and back. The paths that play to their end call done_ once, and
 * MapEntry relies on that to go on.
 */
#include "screens/map/entry/TreatStep.h"

#include "common/Tools.h"
#include "component/ui/UIManager.h"
#include "forms/events/UIFormTreat.h"
#include "forms/rewards/UIFormItemTip.h"
#include "player/offers/TreatManager.h"
#include "screens/map/MapLevels.h"
#include "screens/map/ScrollMap.h"
#include "screens/map/Steps.h"
#include "screens/map/UIFormMainMenu.h"

namespace {

using Mark = LevelButton::LevelTargetState;

constexpr float kSecondsBeforeEvent = 0.6f;
constexpr float kSecondsBeforeClaim = 1;
constexpr float kSecondsBeforePan = 0.1f;
constexpr float kPanSeconds = 1;
constexpr float kSecondsAtTarget = 2;

TreatManager& treat() {
    return TreatManager::instance();
}

}  // namespace

bool TreatStep::isDueAt(int level) {
    // An open event is due at its current target only. A closed one can begin only at kTreatStart,
    // and only if it has a stage left.
    if (treat().isOpen()) return level == treat().nowTreatLevel();
    return level == mapLevels::kTreatStart && treat().getNextTreatLevel() != TreatManager::kNoMoreStages;
}

TreatStep::TreatStep(zun::UIFormMainMenu& form, ScrollMap& map, std::function<void()> done)
    : form_(form), map_(map), level_(mapLevels::top()), done_(std::move(done)) {}

void TreatStep::treatAniButtonAction() {
    if (!isDueAt(level_)) return done_();
    if (treat().isOpen()) {
        // The mark leaves first, and the form follows a second later.
        mark(level_, Mark::TargetLeaves);
        Tools::doDelayAction(this, kSecondsBeforeClaim, [this] { showForm(); });
    } else {
        beginEvent();
        mark(level_, Mark::TeaserLeaves);
        Tools::doDelayAction(this, kSecondsBeforeEvent, [this] { openEvent(); });
    }
}

void TreatStep::onExit() {
    // Leaving in the middle of a pan means that its finish step does not run. A flag left set
    // would make LevelButton draw the target as a plain locked level.
    treat().isMapTreatAnimating = false;
    Node::onExit();
}

// The stage is saved, and its time runs, from the start of the step: a player who leaves during the teaser has it
// saved all the same. Only the opening waits for the teaser.
void TreatStep::beginEvent() {
    treat().prepareNextStage(level_);
    treat().isFirstShow = true;
}

void TreatStep::openEvent() {
    treat().setTreatIsOpen(true);

    auto* tip = cc::popUp<zun::UIFormItemTip>(zun::UIFormItemTip::kName);
    // The icon flies to the element where the offer's button is going to stand.
    if (tip) tip->flyMapIcon(MapSaleProductType::Treat, form_.findEmptyIconOr());
    mapSteps::afterClosing(tip, *this, [this] { showForm(); });
}

void TreatStep::showForm() {
    auto* form = cc::popUp<zun::UIFormTreat>("treat");
    if (form) form->opensLevelStartOnClose = false;
    mapSteps::afterClosing(form, *this, [this] {
        // Read only after the form has closed, because the target may have changed while it was
        // open.
        const int target = treat().nowTreatLevel();
        // Without a different level to show, or if the catalogue lacks it, the pan is skipped and
        // the arrival goes on.
        if (target == level_ || !mapLevels::exists(target)) return done_();
        Tools::doDelayAction(this, kSecondsBeforePan, [this] { panToTarget(); });
    });
}

void TreatStep::panToTarget() {
    const int target = treat().nowTreatLevel();
    const auto finish = [this] {
        // Cleared before done_, so that buttons refreshed by the next step can show the target
        // again.
        treat().isMapTreatAnimating = false;
        done_();
    };
    const auto panBack = [this, finish] { map_.scrollToLevelId(level_, finish, kPanSeconds); };
    const auto showTarget = [this, target, panBack] {
        mark(target, Mark::TargetAppears);
        Tools::doDelayAction(this, kSecondsAtTarget, panBack);
    };
    // Set before the scroll starts. A target button that comes into view on the way then looks
    // locked, and TargetAppears has something to reveal. The pan takes 1 second each way, with 2
    // at the target.
    treat().isMapTreatAnimating = true;
    map_.scrollToLevelId(target, showTarget, kPanSeconds);
}

void TreatStep::mark(int level, Mark state) const {
    // The level may have no button on the placed pages; the mark is then left out and the step
    // goes on.
    if (LevelButton* button = map_.getButtonWithLevel(level)) button->showLittleTargetAni(state);
}
