#include "screens/level/boosters/PropItemPanel.h"

#include <algorithm>

#include "common/tables/RDPropData.h"
#include "screens/level/boosters/BoosterRow.h"

namespace {

constexpr float kGap = 14;

}  // namespace

PropItemPanel::PropItemPanel(std::string_view modeName) {
    const auto* props = zun::runData<zun::RDPropData>().getPropsByMode(modeName);
    if (!props || props->empty()) return;
    setCascadeOpacityEnabled(true);
    for (const zun::Prop& prop : *props) addChild(items_.emplace_back(PropItem::create(prop)));
    zun::layOutBoosterRow(items_, kGap);
}

void PropItemPanel::registerUsePropCallback(const PropItem::UseCallback& callback) {
    for (PropItem* item : items_) item->setUseCallback(callback);
}

void PropItemPanel::setAllTouchEnable(bool enable) {
    for (PropItem* item : items_) item->setTouchEnable(enable);
}

PropItem* PropItemPanel::findItem(PropId id) const {
    const auto found = std::ranges::find_if(items_, [id](const PropItem* item) { return item->prop().propId == id; });
    return found == items_.end() ? nullptr : *found;
}

engine::Vec2 PropItemPanel::getTouchPropItemPos(PropId id) const {
    const PropItem* item = findItem(id);
    return item ? item->getWorldPos() : engine::Vec2{0, 0};
}

void PropItemPanel::showFinger(PropId id) {
    if (PropItem* item = findItem(id)) item->showFinger();
}

void PropItemPanel::hideFinger(PropId id) {
    if (PropItem* item = findItem(id)) item->hideFinger();
}
