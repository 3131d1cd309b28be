/*
 * Reads the bank's state once, at construction, and from it chooses between a still-filling view
 * and a sale view. The buy button hands a request to the host and changes nothing on the form
 * itself. What moves the form on is `kBankBought`: the pig plays its breaking animation, and its
 * end closes the form with a thank-you pop-up.
 */
#include "forms/offers/UIFormBank.h"

#include <array>

#include "common/LevelStart.h"
#include "common/RefreshEvents.h"
#include "component/animation/Spine.h"
#include "component/ui/UIManager.h"
#include "component/ui/labels/UILabelBase.h"
#include "forms/HostRequests.h"
#include "player/GameData.h"
#include "player/profile/UserManager.h"

namespace zun {
namespace {

using State = BankManager::State;

constexpr auto kTimeLabel = "tb1";
constexpr auto kPigHolder = "or5";

constexpr auto kFillingText = "tb3";
constexpr auto kFillingAmountLabel = "tb5";
constexpr auto kKeepPlayingButton = "bt3";

// `showForSale` shows one of these two texts: `kFullText` in `State::Full`, otherwise
// `kHeavyText`.
constexpr auto kHeavyText = "tb4";
constexpr auto kFullText = "tb9";
constexpr auto kSalePanel = "or9";
constexpr auto kSaleAmountLabel = "tb6";
constexpr auto kBuyButton = "bt4";
constexpr auto kPriceLabel = "tb8";

/// By state.
constexpr std::array kPigAnimations{"stand_01", "stand_02", "stand_03", "stand_04"};

std::string amountText() {
    return std::to_string(BankManager::instance().gems()) + "/" + std::to_string(BankManager::kFullGems);
}

}  // namespace

UIFormBank::UIFormBank(cc::CustomControlCreateFuncParameters&& parameters)
    : state_(BankManager::instance().getNowBankState()), pig_(cc::Spine::create("bank")) {
    initWith(std::move(parameters));
    // The state's number is the index, so the enumerators must count from 0 in the order of the
    // array: a state of 1 loops "stand_02".
    if (addToElement(kPigHolder, pig_)) pig_->setAnimation(0, kPigAnimations[static_cast<std::size_t>(state_)], true);

    const auto showTime = [this] { setLabel(kTimeLabel, BankManager::instance().getReduTimmer()); };
    showTime();
    onRefresh(refresh::kBankIconTimer, showTime);
    onRefresh(refresh::kBankBought, [this] { breakPig(); });

    // Depends on the order of the enumerators: `Heavy` and whatever follows it is for sale.
    if (state_ < State::Heavy) {
        showStillFilling();
    } else {
        showForSale();
    }
}

UIFormBank::~UIFormBank() = default;

void UIFormBank::showStillFilling() {
    for (const char* element : {kFillingText, kFillingAmountLabel, kKeepPlayingButton}) showElement(element);
    setLabel(kFillingAmountLabel, amountText());
    onTap(kKeepPlayingButton, [this] { keepPlaying(); });
}

void UIFormBank::showForSale() {
    showElement(state_ == State::Full ? kFullText : kHeavyText);
    for (const char* element : {kSalePanel, kSaleAmountLabel, kBuyButton}) showElement(element);
    setLabel(kSaleAmountLabel, amountText());
    GameData::instance().showLocalPrice(PayType::PiggyBank, find<cc::UILabelBase>(kPriceLabel));
    onTap(kBuyButton,
          [] { hostRequest::purchase(PayType::PiggyBank, [] { BankManager::instance().holdForPurchase(); }); });
}

void UIFormBank::keepPlaying() {
    // Set before the form starts to leave. The top level is read when the callback runs, not at
    // the tap.
    if (opensLevelStartOnClose) setOnExitCallback([] { openLevelStartOfTopLevel(UserManager::instance().topLevel()); });
    runOutAction();
}

void UIFormBank::breakPig() {
    // Keeps the buy button from being tapped again while the pig breaks.
    setTouchEnable(false);
    // Without a running pig the animation might never complete, and the listener below could not
    // close the form.
    if (!pig_ || !pig_->isRunning()) return closeWithThanks();
    // On this entry alone: the idle loop may have completed in this very tick.
    cc::TrackEntry* breaking = pig_->setAnimation(0, state_ == State::Full ? "dead_02" : "dead_01", false);
    // A pig that can't break has nothing to wait for.
    if (!breaking) return closeWithThanks();
    pig_->setTrackCompleteListener(breaking, [this](cc::TrackEntry*) { closeWithThanks(); });
}

void UIFormBank::closeWithThanks() {
    runOutAction();
    cc::popUp("tips_pay");
}

}  // namespace zun
