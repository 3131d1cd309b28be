#include "screens/level/boosters/PropItemPanel.h"

#include <algorithm>

#include "common/tables/RDPropData.h"
#include "screens/level/boosters/BoosterRow.h"

namespace {

constexpr float kGap = 14;

/// Whether the node and everything between it and `ancestor` is visible.
bool isShownWithin(const engine::Node& node, const engine::Node& ancestor) {
    for (const engine::Node* step = &node; step && step != &ancestor; step = step->getParent()) {
        if (!step->isVisible()) return false;
    }
    return true;
}

/// From the space of `node` to that of `ancestor`.
engine::Transform transformUpTo(const engine::Node& node, const engine::Node& ancestor) {
    engine::Transform transform;
    for (const engine::Node* step = &node; step && step != &ancestor; step = step->getParent())
        transform = step->getNodeToParentTransform() * transform;
    return transform;
}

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

void PropItemPanel::visit(engine::Renderer& renderer, const engine::Transform& parentToWorld) {
    if (!isVisible()) return;
    // Drawn button by button, the bar would switch between the buttons' sheet and the badges' for every button. No
    // badge reaches a neighbour's picture, so drawing them all last looks the same and lets the renderer make one
    // call of each kind. Each is still visited once a tick.
    std::vector<engine::Node*> badges;
    for (PropItem* item : items_) {
        engine::Node* badge = item->badges();
        if (!badge || !isShownWithin(*badge, *this)) continue;
        badge->setVisible(false);
        badges.push_back(badge);
    }
    Node::visit(renderer, parentToWorld);
    const engine::Transform toWorld = parentToWorld * getNodeToParentTransform();
    for (engine::Node* badge : badges) {
        badge->setVisible(true);
        badge->visit(renderer, toWorld * transformUpTo(*badge->getParent(), *this));
    }
}
