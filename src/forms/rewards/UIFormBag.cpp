/*
 * Fills a fixed grid with the owned goods and shows a description beside a touched cell. The grid
 * must be built first, as `initUI` puts goods into `cells_`; without the list element that stays
 * empty and no goods appear. One tip node, a child of the form, serves every cell, so `showTip`
 * restarts it and `hideTip` cuts it short.
 */
#include "forms/rewards/UIFormBag.h"

#include <algorithm>

#include "common/tables/RDItemData.h"
#include "component/ui/UIManager.h"
#include "component/ui/lists/UIListView.h"
#include "engine/actions/Actions.h"
#include "player/profile/UserManager.h"
#include "widgets/CellGrid.h"
#include "widgets/ItemLooks.h"

namespace zun {
namespace {

namespace act = engine::act;

constexpr auto kList = "tb1";
constexpr auto kRow = "tb2";

constexpr auto kCellLayout = "bag_list";
constexpr auto kCell = "or1";
constexpr auto kCellContent = "or2";
constexpr auto kIconButton = "bt1";
constexpr auto kCountLabel = "tb3";

constexpr auto kTipLayout = "bag_list_2";
constexpr auto kTip = "or1";
constexpr auto kTipLabel = "tb1";

constexpr int kRows = 5;
constexpr int kColumns = 3;
constexpr float kIconScale = 0.8f;
constexpr int kTipZ = 1000;
constexpr float kTipSeconds = 2;
constexpr float kTipFadeSeconds = 0.3f;

}  // namespace

UIFormBag::UIFormBag(cc::CustomControlCreateFuncParameters&& parameters) {
    initWith(std::move(parameters));
    initListView();
    initUI();
}

void UIFormBag::initListView() {
    auto* list = find<cc::UIListView>(kList);
    if (!list) return;
    cells_ = fillGrid(*this, {kList, kRow, kCellLayout, kCell, kRows, kColumns});
    for (const auto& cell : cells_) cell->hideElement(kCellContent);
    list->addEventListener([this](engine::ScrollView::ScrollEvent event) {
        // The tip isn't part of the list, so it would stay put while its cell scrolled away.
        if (event == engine::ScrollView::ScrollEvent::ScrollingBegan) hideTip();
    });
}

void UIFormBag::initUI() {
    tip_ = cc::UIManager::instance().createUIControlByName(kTipLayout, kTip);
    addChild(tip_, kTipZ);
    hideTip();
    outActionDelegate += [this](cc::UIBase*) { hideTip(); };

    std::vector<PropRef> owned = UserManager::instance().props();
    // Gives the goods a steady order. Four of them fill the first four cells by rising id; goods
    // beyond the last cell aren't shown.
    std::ranges::sort(owned, {}, &PropRef::id);
    for (std::size_t i = 0; i < std::min(owned.size(), cells_.size()); ++i) {
        initItem(*cells_[i], owned[i].id, owned[i].count);
    }
}

void UIFormBag::initItem(cc::UIBase& cell, ItemType id, int count) {
    cell.showElement(kCellContent);
    cell.setLabel(kCountLabel, count);

    const Item* item = runData<RDItemData>().getItemById(id);
    cc::UIBase* button = cell.find(kIconButton);
    // An unknown item still shows its count, but gets no icon and no tip.
    if (!item || !button) return;
    button->addChild(itemLooks::icon(id, kIconScale));
    button->setTouchEnterCallback([this, &cell, text = item->description](cc::UIBase*) { showTip(cell, text); });
}

void UIFormBag::showTip(const cc::UIBase& cell, const std::string& text) {
    if (!tip_) return;
    // A tip still on show has a fade pending that would hide the new one too early.
    hideTip();
    tip_->setLabel(kTipLabel, text);
    // A finished fade leaves the tip fully transparent.
    tip_->setOpacity(engine::kOpaque);
    // The middle of the cell's left edge, moved from the cell's space to the form's.
    tip_->setPosition(convertToNodeSpace(cell.convertToWorldSpace({0, cell.getContentSize().height / 2})));
    tip_->runAction(act::sequence({act::show(), act::delay(kTipSeconds), act::fadeOut(kTipFadeSeconds), act::hide()}));
}

void UIFormBag::hideTip() {
    if (!tip_) return;
    tip_->stopAllActions();
    tip_->setVisible(false);
}

}  // namespace zun
