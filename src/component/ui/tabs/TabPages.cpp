#include "component/ui/tabs/TabPages.h"

#include <algorithm>
#include <cmath>

#include "component/ui/UIManager.h"
#include "engine/scene/Viewport.h"

namespace cc {
namespace {

const engine::Vec2 kMiddle{0.5f, 0.5f};
constexpr float kSlackAtEnds = 120;
constexpr float kTurnSeconds = 0.2f;
constexpr int kFormTag = 111;

/// Hardly longer for a hard flick than for a soft one.
float flickSeconds(float speed) {
    return std::pow(speed, 1.f / 8) / 7;
}

}  // namespace

TabPages::TabPages(const std::vector<std::string>& formNames)
    : CustomListView(engine::Viewport::instance().getVisibleSize(), Direction::Horizontal) {
    setSwallowTouches(false);
    setMagnet(Magnet::Centre);
    setOutOfBoundaryAllowance(kSlackAtEnds);
    setMaxItemsPerFlick(1);
    setAttenuatingAutoScrollTimeFunc(flickSeconds);
    for (const std::string& name : formNames) forms_.emplace_back(UIManager::instance().createFormByName(name, false));
}

void TabPages::refreshFormLvMapInfo(const std::set<int>& locked, int current) {
    for (UIBase* form : forms_) {
        if (form) form->removeFromParentKeepingActions();
    }
    removeAllItems();
    entryOfItem_.clear();

    for (int entry = 0; entry < std::ssize(forms_); ++entry) {
        if (!forms_[entry] || locked.contains(entry)) continue;
        Node* item = Node::create();
        item->setContentSize({designItemWidth, getContentSize().height});
        item->setCascadeColorEnabled(true);
        item->setCascadeOpacityEnabled(true);
        item->addChild(forms_[entry], 0, kFormTag);
        forms_[entry]->setPosition({(designItemWidth - getContentSize().width) / 2, 0});
        pushBackItem(item);
        entryOfItem_.push_back(entry);
    }
    forceLayout();
    jumpToEntry(current);
}

std::optional<int> TabPages::itemOf(int entry) const {
    const auto found = std::ranges::find(entryOfItem_, entry);
    if (found == entryOfItem_.end()) return std::nullopt;
    return static_cast<int>(found - entryOfItem_.begin());
}

bool TabPages::scrollToEntry(int entry) {
    const auto item = itemOf(entry);
    if (item && getNearestEntry() != entry) scrollToItem(*item, kMiddle, kMiddle, kTurnSeconds);
    return item.has_value();
}

bool TabPages::jumpToEntry(int entry) {
    const auto item = itemOf(entry);
    if (item) jumpToItem(*item, kMiddle, kMiddle);
    return item.has_value();
}

std::optional<int> TabPages::getNearestEntry() {
    const auto item = findClosestItem(getInnerContainerPosition(), kMiddle);
    if (!item) return std::nullopt;
    return entryOfItem_[*item];
}

std::optional<TabPages::Drag> TabPages::getDragFrom(int entry) {
    const auto item = itemOf(entry);
    if (!item) return std::nullopt;
    const float pages =
        (getDestPositionByIndex(*item, kMiddle, kMiddle).x - getInnerContainerPosition().x) / designItemWidth;
    const int neighbour = *item + (pages > 0 ? 1 : -1);
    if (neighbour < 0 || neighbour >= std::ssize(entryOfItem_)) return std::nullopt;
    return Drag{entry, entryOfItem_[neighbour], std::abs(pages)};
}

void TabPages::onExit() {
    for (const UIBase* form : forms_) {
        if (form) UIManager::instance().unRegisterSkipEnterActionElement(form->getFormName(), form->getElementName());
    }
    CustomListView::onExit();
}

}  // namespace cc
