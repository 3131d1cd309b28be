/*
 * Creates the one control that holds the widgets of all the offers, then reveals the panel and
 * button of the offer asked for. A table maps the offer to its widget names and to the method that
 * fills in its progress or time. Nothing is hidden here, so the layout itself must keep the other
 * offers out of sight. The two countdown labels get their text from refresh events, the other
 * labels during construction.
 */
#include "widgets/MapBtGroup.h"

#include <fmt/core.h>

#include "common/RefreshEvents.h"
#include "common/Tools.h"
#include "component/animation/Spine.h"
#include "component/ui/UIManager.h"
#include "component/ui/controls/UIProgressBar.h"
#include "player/offers/BankManager.h"
#include "player/offers/ExtraManager.h"
#include "player/offers/FirstValueGiftManager.h"
#include "player/offers/TreatManager.h"
#include "player/profile/UserManager.h"

namespace {

constexpr auto kLayout = "iconlist";
constexpr auto kAllOffers = "or1";
constexpr auto kDaysLeftLabel = "tb1";
constexpr auto kTreatBar = "or4";
constexpr auto kTreatLabel = "tb2";
constexpr auto kBankButton = "bt3";
constexpr auto kBankGemsLabel = "tb3";
constexpr auto kBankTimeLabel = "tb4";
constexpr auto kFirstPackTimeLabel = "tb5";

}  // namespace

MapBtGroup::MapBtGroup(MapSaleProductType type, bool playEnter, bool touchDisabled)
    : playEnter_(playEnter), touchDisabled_(touchDisabled) {
    // Both cascades let a fade or a tint of this node reach the offer's widgets.
    setCascadeOpacityEnabled(true);
    setCascadeColorEnabled(true);
    // Comes after the two flags are set, because `createItem` reads them.
    createItem(type);
}

void MapBtGroup::createItem(MapSaleProductType type) {
    struct Offer {
        const char* panel;
        const char* button;
        void (MapBtGroup::*show)();
    };
    // By MapSaleProductType.
    static constexpr Offer kOffers[] = {
        {"or2", "bt1", &MapBtGroup::showSeasonalPack},
        {"or3", "bt2", &MapBtGroup::showTreat},
        {"or5", kBankButton, &MapBtGroup::showPiggyBank},
        {"or6", "bt4", &MapBtGroup::showFirstValuePack},
    };
    // The enum value is the index, so the rows must stay in the order of the enum, and a new offer
    // needs a row of its own. PiggyBank is 2 and picks the third row, "or5".
    const Offer& offer = kOffers[static_cast<int>(type)];

    layout_ = cc::UIManager::instance().createUIControlByName(kLayout, kAllOffers);
    // Without the layout the node stays empty. The show methods use `layout_` unchecked, so they
    // must not run before this point.
    if (!layout_) return;
    layout_->setHomePosition({0, 0});
    if (auto* panel = layout_->find(offer.panel)) {
        if (playEnter_) panel->runEnterAction();
        panel->setVisible(true);
    }
    if (auto* button = layout_->find(offer.button)) {
        button->setVisible(true);
        button->setEnableUserTouch(!touchDisabled_);
    }
    (this->*offer.show)();
    addChild(layout_);
}

void MapBtGroup::showSeasonalPack() {
    const auto* pack = ExtraManager::instance().firstOnSale();
    // The last day counts too: a pack with `endDay` 105 has 3 days left on day 103 and 1 on day
    // 105. With no pack on sale the label reads "0 Day".
    const int days = pack ? pack->endDay - Tools::getDayNumber() + 1 : 0;
    layout_->setLabel(kDaysLeftLabel, fmt::format("{} {}", days, days > 1 ? "Days" : "Day"));
}

void MapBtGroup::showTreat() {
    const auto& treat = TreatManager::instance();
    const int top = UserManager::instance().topLevel();
    if (auto* bar = layout_->find<cc::UIProgressBar>(kTreatBar)) {
        // The bar counts from the level where the treat began, while the label gives the levels
        // themselves. From start level 20 to goal 30, a player at 25 has the bar at 5 of 10 and
        // the label at "Level:25/30".
        bar->setPercent(static_cast<float>(top - treat.startLevel()),
                        static_cast<float>(treat.nowTreatLevel() - treat.startLevel()), true);
    }
    layout_->setLabel(kTreatLabel, fmt::format("Level:{}/{}", top, treat.nowTreatLevel()));
}

void MapBtGroup::showPiggyBank() {
    const auto& bank = BankManager::instance();
    if (auto* pig = cc::Spine::create("bank_icon")) {
        // The pig is added to the button from outside the layout, so it gets its own cascades to
        // fade and tint along with the rest.
        pig->setCascadeOpacityEnabled(true);
        pig->setCascadeColorEnabled(true);
        // The states count from 0 and the animations from 1: state 0 plays "stand_01". The single
        // digit after the fixed 0 suits states up to 8.
        pig->setAnimation(0, fmt::format("stand_0{}", static_cast<int>(bank.getNowBankState()) + 1), true);
        layout_->addToElement(kBankButton, pig);
    }
    layout_->setLabel(kBankGemsLabel, bank.gems());
    layout_->onRefresh(refresh::kBankIconTimer,
                       [this] { layout_->setLabel(kBankTimeLabel, BankManager::instance().getReduTimmer()); });
}

void MapBtGroup::showFirstValuePack() {
    layout_->onRefresh(refresh::kFirstGiftIconTimer, [this] {
        layout_->setLabel(kFirstPackTimeLabel, FirstValueGiftManager::instance().getReduTimmer());
    });
}
