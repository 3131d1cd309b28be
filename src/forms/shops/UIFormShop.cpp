/*
 * Fills one list view from either of two ranges of pay ids, and builds it anew whenever the player
 * switches. The constructor builds the first list; the switch button flips listMode_ and runs
 * initListViewUI again. Both kinds of row go through addRows, which sets up what they share and
 * schedules when each appears, and then addBundles or addGemPacks fills in the labels that differ.
 * A buy button passes on its pay id, and the gem count is rewritten on the kGemsOnShop refresh.
 */
#include "forms/shops/UIFormShop.h"

#include "common/RefreshEvents.h"
#include "common/tables/RDShop.h"
#include "component/actions/KivoActionDataManager.h"
#include "component/animation/AniPlayer.h"
#include "component/ui/UIManager.h"
#include "component/ui/labels/UILabelBase.h"
#include "component/ui/lists/UIListView.h"
#include "engine/actions/Actions.h"
#include "engine/base/Post.h"
#include "forms/HostRequests.h"
#include "player/GameData.h"
#include "player/profile/UserManager.h"

namespace zun {
namespace {

constexpr auto kList = "tb1";
constexpr auto kGemsLabel = "tb2";
constexpr auto kCloseButton = "bt1";
constexpr auto kSwitchButton = "bt2";
constexpr auto kSwitchOnBundles = "or4";
constexpr auto kSwitchOnGems = "or5";
constexpr auto kListHead = "or14";
constexpr auto kListFoot = "or15";

// In every row.
constexpr auto kPriceLabel = "tb2";
// Rows are made from layouts of their own, so bt1 here does not clash with kCloseButton on the
// form, nor do tb1 and tb2 with the form's labels.
constexpr auto kBuyButton = "bt1";
// In a bundle's.
constexpr auto kPriceApartLabel = "tb1";
// In a gem pack's.
constexpr auto kAmountLabel = "tb1";
constexpr auto kNameLabel = "tb3";

/// One of the two lists: the pay ids on it, and the layout of its rows.
struct Shelf {
    PayType first;
    PayType last;
    const char* layout;
    const char* row;
    const char* iconHolder;
};
// Both ends are on the list, so the bundles have six ids, 110 to 115. Mind that or1 and or2 swap
// their parts between the two layouts.
constexpr Shelf kBundles{PayType::FirstBundle, PayType::LastBundle, "shoplist_1", "or2", "or1"};
constexpr Shelf kGemPacks{PayType::FirstGemPack, PayType::LastGemPack, "shoplist_2", "or1", "or2"};

constexpr float kRowGapSeconds = 0.1f;

std::string dollars(const std::string& price) {
    return "$ " + price;
}

struct Row {
    cc::UIBase& node;
    const ShopItem& item;
};

/// Adds a row for each pack with its picture, price and button. They start hidden, and appear one after another.
std::vector<Row> addRows(cc::UIListView& list, const Shelf& shelf, const std::function<void(const Row&)>& onAppear) {
    std::vector<Row> rows;
    for (int id = static_cast<int>(shelf.first); id <= static_cast<int>(shelf.last); ++id) {
        const auto payId = static_cast<PayType>(id);
        const ShopItem* item = runData<RDShop>().getItemById(payId);
        cc::UIBase* node = cc::UIManager::instance().createUIControlByName(shelf.layout, shelf.row);
        // A pack without a table entry or a layout is left out, and the rest of the list is still
        // built.
        if (!item || !node) continue;

        node->addToElement(shelf.iconHolder, cc::AniPlayer::create(item->icon));
        // The dollar price goes in first, because showLocalPrice works on the same label
        // afterwards.
        node->setLabel(kPriceLabel, dollars(item->price));
        GameData::instance().showLocalPrice(payId, node->find<cc::UILabelBase>(kPriceLabel));
        node->onTap(kBuyButton, [payId] { hostRequest::purchase(payId); });
        node->setVisible(false);

        const Row row{*node, *item};
        // The delay counts the rows already added, so a pack left out leaves no pause: the first
        // row waits 0 s, the third 0.2 s and a sixth 0.5 s.
        node->runAction(engine::act::after(kRowGapSeconds * static_cast<float>(rows.size()), [row, onAppear] {
            row.node.setVisible(true);
            onAppear(row);
        }));
        list.pushBackCustomItem(node);
        rows.push_back(row);
    }
    return rows;
}

}  // namespace

UIFormShop::UIFormShop(cc::CustomControlCreateFuncParameters&& parameters) {
    initWith(std::move(parameters));
    initListViewUI();
    // The rebuild waits for a posted call, outside the handling of the tap, and the guard covers a
    // form that is gone by then.
    onTap(kSwitchButton, [this] { engine::post(liveness().guard([this] { switchLists(); })); });
    onTap(kCloseButton, [this] { find(kCloseButton)->setEnableUserTouch(false); });

    const auto showGems = [this] { setLabel(kGemsLabel, UserManager::instance().gems()); };
    showGems();
    onRefresh(refresh::kGemsOnShop, showGems);
}

void UIFormShop::switchLists() {
    listMode_ = listMode_ == List::Bundles ? List::Gems : List::Bundles;
    initListViewUI();
}

void UIFormShop::initListViewUI() {
    auto* list = find<cc::UIListView>(kList);
    if (!list) return;
    auto& ui = cc::UIManager::instance();

    list->removeAllItems();
    list->pushBackCustomItem(ui.createUIControlByName(getFormName(), kListHead));
    if (listMode_ == List::Bundles) {
        addBundles(*list);
    } else {
        addGemPacks(*list);
    }
    list->pushBackCustomItem(ui.createUIControlByName(getFormName(), kListFoot));
    list->jumpToPercent(0);

    showElement(kSwitchOnBundles, listMode_ == List::Bundles);
    showElement(kSwitchOnGems, listMode_ == List::Gems);
}

void UIFormShop::addBundles(cc::UIListView& list) {
    for (const Row& row : addRows(list, kBundles, [this](const Row& row) { showBundle(row.node, row.item.payId); })) {
        row.node.setLabel(kPriceApartLabel, dollars(row.item.secondPrice));
    }
}

void UIFormShop::showBundle(cc::UIBase& row, PayType payId) {
    const auto entrance = isFirstShowing_ ? cc::GameActionID::ShopRowFirstIn : cc::GameActionID::ShopRowIn;
    cc::KivoActionDataManager::instance().runActionByNode(&row, static_cast<int>(entrance));
    // The flag falls only when the row of the last bundle, 115, appears, so the rows before it in
    // that pass get the same entrance as it does.
    if (payId == kBundles.last) isFirstShowing_ = false;
}

void UIFormShop::addGemPacks(cc::UIListView& list) {
    for (const Row& row : addRows(list, kGemPacks, [](const Row& row) { row.node.runEnterAction(); })) {
        row.node.setLabel(kNameLabel, row.item.text);
        row.node.setLabel(kAmountLabel, row.item.amount);
    }
}

}  // namespace zun
