/*
 * Turns the store's "paid" answers into goods. `onPaid` tries a special pack first, then the goods
 * that `getAward` knows, and puts an id that neither recognises on a saved list. When
 * `ExtraManager` reports that packs have arrived, that list goes through `onPaid` again. Goods
 * reach the player through `UserManager`, and a purchase granted by `getAward` also adds its price
 * to the statistics.
 */
#include "player/results/PaymentLogic.h"

#include <utility>
#include <vector>

#include "common/RefreshEvents.h"
#include "common/tables/Lookup.h"
#include "common/tables/RDShop.h"
#include "component/Tools.h"
#include "component/ui/UIManager.h"
#include "engine/base/Log.h"
#include "engine/io/SavedValues.h"
#include "host/KivoSDK.h"
#include "player/offers/BankManager.h"
#include "player/offers/ExtraManager.h"
#include "player/offers/FirstValueGiftManager.h"
#include "player/profile/UserManager.h"
#include "player/segmentation/UserTagManager.h"

namespace {

using enum ItemType;
using zun::Goods;

constexpr auto kThanksForm = "tips_pay";
constexpr auto kHeldKey = "HeldPurchases";

constexpr Goods kRevivePack[] = {{Gems, 9}, {UnlimitedLives, 30}};
constexpr Goods kFirstPurchasePack[] = {{Gems, 9},      {Mallet, 1},   {Swap, 1},
                                        {Crosswind, 1}, {BurrBomb, 1}, {UnlimitedLives, 120}};

/// What is not sold through the shop's table.
constexpr std::pair<PayType, float> kFixedPrices[] = {
    {PayType::PiggyBank, 2.99f}, {PayType::FirstRevivePack, 0.99f}, {PayType::RevivePack, 1.99f}};

// The parameter is left open because the fixed packs are arrays, while the other goods come from
// tables and saved packs.
void grant(const auto& goods) {
    for (const auto& [id, count] : goods) UserManager::instance().addItem(id, count);
}

/// The forms that sell these celebrate the purchase themselves.
bool hasOwnThanks(PayType payId) {
    return payId == PayType::PiggyBank || payId == PayType::FirstRevivePack || payId == PayType::RevivePack;
}

void grantSpecialPack(const ExtraManager::PayInfo& pack) {
    refresh::fire(refresh::kSpecialPackBought);
    grant(pack.goods);
    ExtraManager::instance().buyCompleteFunc(pack.key);
    ExtraManager::instance().releaseHold(pack);

    const auto updateOffers = [] { refresh::fire(refresh::kMapOffers); };
    // The offers are updated once the player closes the thanks. With no goods to thank for, or if
    // the form doesn't open, there is no exit to wait for, so they are updated at once.
    cc::UIBase* thanks = pack.goods.empty() ? nullptr : cc::UIManager::instance().popUpFormByName(kThanksForm);
    if (!thanks) return updateOffers();
    thanks->setOnExitCallback(updateOffers);
}

std::vector<int> heldPurchases() {
    std::vector<int> payIds;
    savedList::decode(engine::SavedValues::instance().getString(kHeldKey), payIds);
    return payIds;
}

void setHeldPurchases(const std::vector<int>& payIds) {
    engine::SavedValues::instance().setString(kHeldKey, savedList::encode(payIds));
}

void hold(PayType payId) {
    engine::logInfo("purchase {} is kept until the web service says what it holds", static_cast<int>(payId));
    std::vector<int> payIds = heldPurchases();
    // Duplicates are kept on purpose: an id that was paid for twice is listed twice, and is
    // granted twice later.
    payIds.push_back(static_cast<int>(payId));
    setHeldPurchases(payIds);
}

void payOutBank() {
    BankManager& bank = BankManager::instance();
    const BankManager::Payout payout = bank.takePurchase();
    // The gems are granted whichever window the purchase belongs to. What differs is the ending:
    // either the window is reset, or the thanks pop up here, since `onPaid` shows none for this
    // id.
    UserManager::instance().addItem(Gems, payout.gems);
    if (payout.endsWindow) return bank.resettingTimmerAndData(BankManager::WindowEnd::Bought);
    // The bank on show is another window's, and doesn't break for this purchase.
    cc::UIManager::instance().popUpFormByName(kThanksForm);
}

}  // namespace

void PaymentLogic::init() {
    // An answer that is not "paid" grants nothing, and keeps what was held at the tap: a store may report a purchase
    // that waits on the buyer as not done, and deliver it later. A pack's hold notes it, so that a late "paid" goes to
    // one that the store did not cancel.
    KivoSDK::instance().setPaymentResultCallback([](PayStatus status, PayType payId) {
        if (status == PayStatus::Paid) return onPaid(payId);
        ExtraManager::instance().noteAnswer(payId, status);
    });
    ExtraManager::instance().onPacksArrived = grantHeldPurchases;
}

std::map<PayType, float> PaymentLogic::priceList() {
    std::map<PayType, float> prices(std::begin(kFixedPrices), std::end(kFixedPrices));
    // The fixed prices are already in the map and `try_emplace` doesn't replace an entry, so they
    // win over a table row with the same id.
    for (const auto& [payId, item] : zun::runData<zun::RDShop>().items())
        prices.try_emplace(payId, cc::Tools::toFloat(item.price));
    return prices;
}

void PaymentLogic::onPaid(PayType payId) {
    if (const auto pack = ExtraManager::instance().packPaidFor(payId)) return grantSpecialPack(*pack);
    // `getAward` returns false only when it has granted nothing, so an id that is held here can't
    // be paid out twice. Its price isn't counted yet either: that happens in the later round that
    // grants it through `getAward`.
    if (!getAward(payId)) return hold(payId);
    addPayCash(payId);
    if (!hasOwnThanks(payId)) cc::UIManager::instance().popUpFormByName(kThanksForm);
}

void PaymentLogic::grantHeldPurchases() {
    const std::vector<int> payIds = heldPurchases();
    if (payIds.empty()) return;
    // The list must be emptied before the loop, because `onPaid` puts back each id that is still
    // unknown. If 7 and 9 are held and only 9 can be granted now, 7 is saved again; emptying the
    // list afterwards would lose it.
    setHeldPurchases({});
    for (const int payId : payIds) onPaid(static_cast<PayType>(payId));
}

bool PaymentLogic::getAward(PayType payId) {
    UserManager& user = UserManager::instance();
    switch (payId) {
        // The first revive pack holds the same goods as the later one. It differs here only in the
        // mark that it has been bought.
        case PayType::FirstRevivePack: user.setRevivalValueGiftHasBuy(true); [[fallthrough]];
        case PayType::RevivePack:
            grant(kRevivePack);
            refresh::fire(refresh::kRevivePackBought);
            return true;
        case PayType::PiggyBank: payOutBank(); return true;
        case PayType::FirstPurchasePack:
            grant(kFirstPurchasePack);
            FirstValueGiftManager::instance().closeFirstValue();
            return true;
        default:
            const auto* goods = zun::runData<zun::RDShop>().getGoodsList(payId);
            if (goods) grant(*goods);
            // A null list means that the table doesn't know the id, and the purchase is held. A
            // known id with an empty list counts as granted.
            return goods != nullptr;
    }
}

void PaymentLogic::addPayCash(PayType payId) {
    const auto prices = priceList();
    const float* price = zun::findValue(prices, payId);
    // Without a known price neither record changes. Otherwise the profile adds the amount to its
    // running total, and the history gets an entry of its own for the purchase.
    if (!price) return;
    UserManager::instance().addPayCash(*price);
    UserTagManager::instance().addPayCash(payId, *price);
}
