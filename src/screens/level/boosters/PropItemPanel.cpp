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

bool isWithin(const engine::Node& node, const engine::Node& ancestor) {
    const engine::Node* step = &node;
    while (step && step != &ancestor) step = step->getParent();
    return step != nullptr;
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
    // call of each kind. Each is still visited once a tick. Only the flag is switched, so that no control hears of it.
    std::vector<engine::RefPtr<engine::Node>> badges;
    for (PropItem* item : items_) {
        engine::Node* badge = item->badges();
        if (!badge || !isShownWithin(*badge, *this)) continue;
        badge->engine::Node::setVisible(false);
        badges.emplace_back(badge);
    }
    Node::visit(renderer, parentToWorld);
    const engine::Transform toWorld = parentToWorld * getNodeToParentTransform();
    for (const auto& badge : badges) {
        badge->engine::Node::setVisible(true);
        // A callback of the bar's may have taken the badge away meanwhile.
        if (isWithin(*badge, *this) && isShownWithin(*badge, *this))
            badge->visit(renderer, toWorld * transformUpTo(*badge->getParent(), *this));
    }
}
