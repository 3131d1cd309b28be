/*
 * Builds the row of boosters for a mode and passes each call on to every item. A mode without
 * boosters leaves the row empty, and the calls then do nothing.
 */
#include "screens/level/dialogs/PrevPropItemPanel.h"

#include "common/tables/RDPropData.h"
#include "common/tables/RunDataManager.h"
#include "engine/actions/Actions.h"
#include "screens/level/boosters/BoosterRow.h"
#include "screens/level/dialogs/PrevPropItem.h"

namespace {

constexpr float kGap = 10;
constexpr float kSecondsBetweenUnlocks = 0.3f;

}  // namespace

PrevPropItemPanel::PrevPropItemPanel(const std::string& modeName) {
    setCascadeOpacityEnabled(true);
    const auto* props = zun::runData<zun::RDPrevPropData>().getPropsByMode(modeName);
    if (!props || props->empty()) return;
    for (const zun::Prop& prop : *props) addChild(items_.emplace_back(PrevPropItem::create(prop)));
    // Three items 100 wide with the gap of 10 have a pitch of 110 and start at about -106.7,
    // followed by 3.3 and 113.3.
    zun::layOutBoosterRow(items_, kGap);
}

void PrevPropItemPanel::setAllTouchEnable(bool enable) {
    for (PrevPropItem* item : items_) item->setTouchEnable(enable);
}

void PrevPropItemPanel::addLock() {
    for (PrevPropItem* item : items_) item->addLock();
}

void PrevPropItemPanel::showUnLock() {
    // Three items start to unlock after 0, 0.3 and 0.6 seconds.
    float delay = 0;
    for (PrevPropItem* item : items_) {
        item->runAction(engine::act::after(delay, [item] { item->showUnLock(); }));
        delay += kSecondsBetweenUnlocks;
    }
}
