/*
 * Copies the gems and coins from the profile into two labels whenever a refresh is called. A
 * previewed coin amount is written to the label alone, so the next coin refresh puts the real
 * balance back.
 */
#include "widgets/GoldButtonGroup.h"

#include "common/RefreshEvents.h"
#include "player/profile/UserManager.h"
#include "widgets/LayoutPart.h"

namespace {

constexpr auto kLayout = "map";
constexpr auto kWidget = "or20";
constexpr auto kGemsLabel = "tb3";
constexpr auto kCoinsLabel = "tb4";
constexpr auto kBuyButton = "bt2";

}  // namespace

bool GoldButtonGroup::init() {
    layout_ = &addLayoutPart(*this, kLayout, kWidget);
    refreshDiamond();
    refreshCoin();
    return true;
}

void GoldButtonGroup::refreshDiamond() {
    layout_->setLabel(kGemsLabel, UserManager::instance().gems());
}

void GoldButtonGroup::refreshCoin() {
    layout_->setLabel(kCoinsLabel, UserManager::instance().coins());
}

void GoldButtonGroup::showStandbyTempCoin(int delta) {
    // With 100 coins, a delta of -30 shows 70, while -150 would give -50 and leaves the label as
    // it was.
    const int coins = UserManager::instance().coins() + delta;
    if (coins >= 0) layout_->setLabel(kCoinsLabel, coins);
}

void GoldButtonGroup::follow(cc::UIBase& form, const char* gemsEvent) {
    // The form keeps these callbacks and they capture `this`, so each goes through the liveness
    // guard in case the form outlives the group.
    form.onRefresh(gemsEvent, liveness().guard([this] { refreshDiamond(); }));
    form.onRefresh(refresh::kCoins, liveness().guard([this] { refreshCoin(); }));
}

cc::UIBase* GoldButtonGroup::getBuyButton() const {
    return layout_->find(kBuyButton);
}
