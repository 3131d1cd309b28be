/*
 * Fills the booster shop form with one booster and sells it for gems. initWithProp sets up a
 * button for each entry of kOffers, and a tap leads to buy, which either sends the player to the
 * gem shop or hands over the goods and closes the form. closing_ is set as the form starts to
 * leave, so a second tap on the way out buys nothing.
 */
#include "screens/level/dialogs/UIFormItemShop.h"

#include "common/RefreshEvents.h"
#include "common/tables/RDItemData.h"
#include "common/tables/RDPropData.h"
#include "common/tables/RunDataManager.h"
#include "component/animation/AniPlayer.h"
#include "component/ui/UIManager.h"
#include "forms/rewards/UIFormItemTip.h"
#include "player/profile/UserManager.h"
#include "widgets/GoldButtonGroup.h"

namespace zun {
namespace {

constexpr auto kCurrencyHolder = "or2";
constexpr auto kBannerHolder = "or5";
constexpr auto kTitleLabel = "tb1";
constexpr auto kDescriptionLabel = "tb2";

struct Offer {
    int count;
    int Prop::*price;
    const char* button;
    const char* iconHolder;
    const char* priceLabel;
};
// Example: a tap on bt2 reads priceOfThree through the member pointer and calls buy with a count
// of 3.
constexpr Offer kOffers[] = {{1, &Prop::price, "bt1", "or7", "tb3"}, {3, &Prop::priceOfThree, "bt2", "or8", "tb4"}};

}  // namespace

void UIFormItemShop::initWithProp(const Prop& booster) {
    addCurrency();
    addToElement(kBannerHolder, cc::AniPlayer::create(booster.shopBanner));
    setLabel(kTitleLabel, booster.name);
    setLabel(kDescriptionLabel, booster.description);
    for (const Offer& offer : kOffers) {
        addToElement(offer.iconHolder, cc::AniPlayer::create(booster.shopIcon));
        setLabel(offer.priceLabel, booster.*offer.price);
        // The offer refers into a static table, but booster is the caller's object and must
        // outlive the form.
        onTap(offer.button, [this, &booster, &offer] { buy(booster, offer.count, booster.*offer.price); });
    }
}

void UIFormItemShop::addCurrency() {
    GoldButtonGroup* currency = GoldButtonGroup::create();
    if (addToElement(kCurrencyHolder, currency)) currency->follow(*this, refresh::kGemsOnBoosterShop);
}

void UIFormItemShop::buy(const Prop& booster, int count, int price) {
    if (closing_) return;
    UserManager& user = UserManager::instance();
    // Exactly enough gems will do. With fewer, this form stays open, so the player can try again.
    if (user.gems() < price) {
        cc::popUp("shop");
        return;
    }

    if (auto* reward = cc::popUp<UIFormItemTip>("tips_1")) {
        reward->initWithItem(runData<RDItemData>().getItemById(booster.stockId), count, {});
    }
    runOutAction();
    user.addUserPropNumber(booster.stockId, count);
    user.addPrimaryCurrency(-price);
}

void UIFormItemShop::runOutActionBy(const ActionWrap& wrap) {
    closing_ = true;
    UICustomBase::runOutActionBy(wrap);
}

}  // namespace zun
