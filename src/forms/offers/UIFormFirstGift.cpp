/*
 * Shows the pack's remaining time and local price, and passes a tap on the buy button to the host
 * as a purchase request.
 */
#include "forms/offers/UIFormFirstGift.h"

#include "common/RefreshEvents.h"
#include "component/ui/labels/UILabelBase.h"
#include "forms/HostRequests.h"
#include "player/GameData.h"
#include "player/offers/FirstValueGiftManager.h"

namespace zun {
namespace {

constexpr auto kTimeLabel = "tb2";
constexpr auto kBuyButton = "bt2";
constexpr auto kPriceLabel = "tb1";

}  // namespace

UIFormFirstGift::UIFormFirstGift(cc::CustomControlCreateFuncParameters&& parameters) {
    initWith(std::move(parameters));
    const auto showTime = [this] { setLabel(kTimeLabel, FirstValueGiftManager::instance().getReduTimmer()); };
    // Fills the label at once, as the handler below runs only when the next timer event fires.
    showTime();
    onRefresh(refresh::kFirstGiftFormTimer, showTime);
    onTap(kBuyButton, [] { hostRequest::purchase(PayType::FirstPurchasePack); });
    GameData::instance().showLocalPrice(PayType::FirstPurchasePack, find<cc::UILabelBase>(kPriceLabel));
}

}  // namespace zun
