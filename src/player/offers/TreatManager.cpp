/*
 * Reads the stages from a table and runs one at a time. Opening a stage picks the first one above
 * the player's top level and saves its level, start level and deadline; the repeating check then
 * turns the deadline into seconds left. A deadline of 0 means that nothing is running.
 */
#include "player/offers/TreatManager.h"

#include <algorithm>

#include "common/RefreshEvents.h"
#include "common/Time.h"
#include "common/tables/EditorRow.h"
#include "common/tables/Lookup.h"
#include "player/offers/OfferTools.h"
#include "player/profile/UserManager.h"

void TreatManager::load() {
    loadEditorData();
    open_.load();
    expired_.load();
    level_.load();
    deadline_.load();
    startLevel_.load();
    createScheduler();
}

void TreatManager::loadEditorData() {
    for (zun::EditorRow row : zun::rowsOf(zun::EditorTable::Treats)) {
        const TreatItem stage{.level = row.number(), .minutes = row.number(), .rewards = row.linkedGoods()};
        // The first row of a level wins, and loading the table again changes nothing.
        stages_.try_emplace(stage.level, stage);
    }
}

void TreatManager::createScheduler() {
    check_.start("CheckLimitTimer", offer::kCheckInterval, [this] { checkDeadline(); });
}

TreatItem TreatManager::getTreatDataByLevel(int level) const {
    const TreatItem* stage = zun::findValue(stages_, level);
    return stage ? *stage : TreatItem{};
}

int TreatManager::getNextTreatLevel() const {
    // The stage must lie strictly above: with stages 10 and 20, a top level of 10 gives 20.
    const auto next = stages_.upper_bound(UserManager::instance().topLevel());
    return next == stages_.end() ? kNoMoreStages : std::min(next->first, kNoMoreStages);
}

bool TreatManager::openNextStage(int startLevel) {
    const bool hasStage = prepareNextStage(startLevel);
    setTreatIsOpen(hasStage);
    return hasStage;
}

bool TreatManager::prepareNextStage(int startLevel) {
    const int level = getNextTreatLevel();
    if (level == kNoMoreStages) return false;

    // Set here as well as by the check, so that the countdown shows the full time at once.
    secondsLeft_ = getTreatDataByLevel(level).minutes * kSecondsPerMinute;
    setNowTreatLevel(level);
    setStartLevel(startLevel);
    setLimitTimmer(unixNow() + secondsLeft_);
    setHasLimit(false);
    return true;
}

std::string TreatManager::getReduTimmer() const {
    return offer::countdownText(secondsLeft_, offer::LongTimes::AsHours);
}

void TreatManager::checkDeadline() {
    if (deadline() == 0) return;

    secondsLeft_ = secondsUntil(deadline());
    // The event below still fires once with zero left; after that the test at the top ends each
    // check early.
    if (secondsLeft_ == 0) setLimitTimmer(0);
    refresh::fire(refresh::kTreatTimer);
}
