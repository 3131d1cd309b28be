#include "screens/level/boosters/PropItemPanel.h"

#include <algorithm>

#include "common/tables/RDPropData.h"

namespace {

constexpr float kGap = 14;

}  // namespace

PropItemPanel::PropItemPanel(std::string_view modeName) {
    const auto* props = zun::runData<zun::RDPropData>().getPropsByMode(modeName);
    if (!props || props->empty()) return;
    setCascadeOpacityEnabled(true);
    for (const zun::Prop& prop : *props) addChild(items_.emplace_back(PropItem::create(prop)));
    layOut();
}

// The row starts by its mean width an item, which leaves it a little to the right. The layout allows for that.
void PropItemPanel::layOut() {
    const auto count = static_cast<float>(items_.size());
    const float pitch = items_.front()->getContentSize().width + kGap;
    const float meanWidth = (count * pitch - kGap) / count;
    float x = -(count - 1) / 2 * meanWidth;
    for (PropItem* item : items_) {
        item->setPosition({x, 0});
        x += pitch;
    }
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
