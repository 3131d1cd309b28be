/*
 * Assembles the map screen, lets MapEntry play the arrival and then hands over to MapDialogQueue.
 * Touch is off from initScrollMap until the queue has run empty or a kMapTouch refresh comes.
 * Refresh events reload the offers and bring back elements held back at the start, while update
 * watches the open pop-ups and slides the bars to match.
 */
#include "screens/map/UIFormMainMenu.h"

#include <array>

#include "common/RefreshEvents.h"
#include "component/actions/KivoActionDataManager.h"
#include "component/sound/SoundManager.h"
#include "component/ui/UIManager.h"
#include "forms/profile/UIFormConflict.h"
#include "forms/rewards/UIFormItemTip.h"
#include "player/GameData.h"
#include "player/cloud/DataServerManager.h"
#include "player/offers/BankManager.h"
#include "player/offers/ExtraManager.h"
#include "player/offers/FirstValueGiftManager.h"
#include "player/offers/TreatManager.h"
#include "player/profile/UserEnergyRecoverManager.h"
#include "player/profile/UserManager.h"
#include "screens/map/MapDialogQueue.h"
#include "screens/map/MapLevels.h"
#include "screens/map/ScrollMap.h"
#include "screens/map/entry/MapAvatar.h"
#include "screens/map/entry/MapEntry.h"
#include "widgets/EnergyButton.h"
#include "widgets/GoldButtonGroup.h"
#include "widgets/MapBtGroup.h"

namespace zun {
namespace {

using cc::GameActionID;

constexpr auto kMapHolder = "tb1";
constexpr auto kSettingsButton = "bt3";
constexpr auto kLivesHolder = "or10";
constexpr auto kCurrencyHolder = "or13";
constexpr auto kMenu = "or40";
constexpr auto kWidgetTemplates = "or27";
// Filled from the front. A slot counts as taken while it has a child named kOfferButton.
constexpr std::array kOfferSlots{"or30", "or31", "or33", "or34"};
constexpr auto kOfferButton = "mapicon";

struct Bar {
    const char* name;
    GameActionID in;
    GameActionID out;
};
constexpr Bar kBars[] = {
    {"or9", GameActionID::MapTopBarIn, GameActionID::MapTopBarOut},
    {"or12", GameActionID::MapTopBarIn, GameActionID::MapTopBarOut},
    {"or18", GameActionID::MapBottomBarIn, GameActionID::MapBottomBarOut},
};

/// A choice that came due during a level is asked for as soon as the map is back; no push goes until it is made.
void offerChoiceOrPush() {
    if (DataServerManager::instance().isChoiceDue()) return UIFormConflict::offerAgain();
    DataServerManager::instance().pushIfWaiting();
}

}  // namespace

// topLevelAtEntry_ is read once, here, so the offers that depend on it don't follow a top level
// that rises while this form is open.
UIFormMainMenu::UIFormMainMenu(cc::CustomControlCreateFuncParameters&& parameters)
    : topLevelAtEntry_(UserManager::instance().topLevel()) {
    initWith(std::move(parameters));
    cc::SoundManager::instance().playMusic("music/music_map.mp3", /*loop=*/true, /*volume=*/1, /*force=*/true);
    UserEnergyRecoverManager::instance().startCheckEnergy();

    auto& game = GameData::instance();
    game.isUnlimitedLivesPlay = false;
    game.livesAtStart = 0;
    game.mapForm = this;

    MapEntry::checkSaveData();
    offerChoiceOrPush();
    addUIGroup();
    initScrollMap();

    loadMapSalesProduct(true);
    onRefresh(refresh::kMapOffers, [this] { loadMapSalesProduct(true); });
    onRefresh(refresh::kMapOffersNoAction, [this] { loadMapSalesProduct(false); });
    onRefresh(refresh::kMapTouch, [this] { setTouchEnable(true); });
    onRefresh(refresh::kCloudChoiceDue, UIFormConflict::offerAgain);
    scheduleUpdate();
}

void UIFormMainMenu::onExit() {
    // The next scene is built before this one leaves, and may have a map of its own.
    if (GameData::instance().mapForm == this) GameData::instance().mapForm = nullptr;
    UICustomBase::onExit();
}

void UIFormMainMenu::initScrollMap() {
    auto* map = ScrollMap::create();
    // Without a holder for the map nothing below runs, and touch must then stay on: the queue that
    // gives it back would never be made.
    if (!addToElement(kMapHolder, map)) return;
    scrollMap_ = map;
    // Puts the map's origin at the world's origin, wherever the layout places the holder.
    map->setPosition(map->getParent()->convertToNodeSpace({0, 0}));

    setTouchEnable(false);
    auto* entry = engine::make<MapEntry>(*this, *map);
    addChild(entry);
    // The queue is created only when the entry reports the level and the kind of arrival, so its
    // dialogs can't come up before that.
    entry->unLockNewLevel(
        [this](int level, Arrival arrival) { addChild(engine::make<MapDialogQueue>(*this, level, arrival)); });
    onRefresh(refresh::kAvatarOnMap, [entry] { entry->avatar()->refreshPicture(); });
}

void UIFormMainMenu::addUIGroup() {
    hideElement(kWidgetTemplates);
    addToElement(kLivesHolder, EnergyButton::create());
    if (auto* currency = GoldButtonGroup::create(); addToElement(kCurrencyHolder, currency)) {
        currency->follow(*this, refresh::kGemsOnMap);
        // Reserved coins are passed as a deduction: 300 reserved gives -300.
        onRefresh(refresh::kReservedCoinsOnMap,
                  [currency] { currency->showStandbyTempCoin(-GameData::instance().reservedCoins); });
    }

    if (GameData::instance().isNewLevelUnlock) holdBackUntil(refresh::kMapSettingsButton, {kSettingsButton});
    if (!mapLevels::isTutorialComplete())
        holdBackUntil(refresh::kMapLivesAndCurrency, {kLivesHolder, kCurrencyHolder, kMenu});
}

// Hides the elements until the event, then shows each with its enter action. Those already visible
// are skipped, so a repeated event doesn't play the action again.
void UIFormMainMenu::holdBackUntil(const char* event, const std::vector<const char*>& elements) {
    for (const char* name : elements) hideElement(name);
    // The list is copied because callers pass a temporary. The names themselves are only pointers
    // and must outlive this form, as the constants above do.
    onRefresh(event, [this, elements] {
        for (const char* name : elements) {
            cc::UIBase* element = find(name);
            if (!element || element->isVisible()) continue;
            element->setVisible(true);
            element->runEnterAction();
        }
    });
}

// The bars.

void UIFormMainMenu::update(float /*seconds*/) {
    const auto& ui = cc::UIManager::instance();
    const std::size_t popUps = ui.getPopUpForms().size();
    // These two show or change the lives and currency, so the bars may stay behind them.
    const bool hasRoom = ui.isPopUpFormExit(UIFormItemTip::kName) || ui.isPopUpFormExit("standby");
    // With no pop-up the bars are shown, and also with one that leaves room for them. With two,
    // one of which leaves room, they keep their state: a tip over another dialog doesn't bring
    // hidden bars back, and a dialog over a tip doesn't send them away.
    const bool shown = popUps == 0 || (hasRoom && (barsShown_ || popUps == 1));
    // Acting only on a change keeps the slide from starting anew in each frame.
    if (shown != barsShown_) slideBars(shown);
}

void UIFormMainMenu::slideBars(bool shown) {
    barsShown_ = shown;
    for (const auto& [name, in, out] : kBars) {
        if (auto* bar = find(name))
            bar->runAction(cc::KivoActionDataManager::instance().getGameActionBy(shown ? in : out));
    }
}

// The offers.

bool UIFormMainMenu::checkBtnEnable(MapSaleProductType type) const {
    const bool hasOffers = topLevelAtEntry_ >= mapLevels::kFirstOffers;
    const auto& bank = BankManager::instance();
    const auto& firstPack = FirstValueGiftManager::instance();
    switch (type) {
        case MapSaleProductType::Seasonal: return hasOffers && ExtraManager::instance().checkHasNoBuyPay();
        case MapSaleProductType::Treat:
            return topLevelAtEntry_ >= mapLevels::kTreatStart && TreatManager::instance().isOpen();
        // isFirstPop keeps the button away until the queue has introduced the bank, when
        // showPiggyBank sets the flag and flies the icon to its slot.
        case MapSaleProductType::PiggyBank: return hasOffers && bank.isUnlocked() && bank.isOpen() && bank.isFirstPop();
        // Unlike the others, this offer doesn't depend on topLevelAtEntry_.
        case MapSaleProductType::FirstValuePack: return firstPack.isUnlocked() && firstPack.isOpen();
    }
    return false;
}

// Empties all slots before filling them again, so an offer that has ended leaves no gap. If only
// Seasonal and PiggyBank are on, they take "or30" and "or31", whatever stood there before.
void UIFormMainMenu::loadMapSalesProduct(bool withAction) {
    for (const char* name : kOfferSlots) {
        const cc::UIBase* slot = find(name);
        if (auto* button = slot ? slot->getChildByName(kOfferButton) : nullptr) button->removeFromParent();
    }

    using enum MapSaleProductType;
    for (const auto type : {Seasonal, Treat, PiggyBank, FirstValuePack}) {
        if (!checkBtnEnable(type)) continue;
        auto* button = MapBtGroup::create(type, withAction, /*touchDisabled=*/false);
        // The name marks the slot as taken. Without it findEmptyIconOr would return the same slot
        // for the next offer.
        button->setName(kOfferButton);
        addToElement(findEmptyIconOr(), button);
    }
}

// Gives the first slot that the layout has and that holds no offer button, or an empty string if
// there is none. The dialog queue also uses it to pick where the piggy bank's icon flies.
std::string UIFormMainMenu::findEmptyIconOr() {
    for (const char* name : kOfferSlots) {
        const cc::UIBase* slot = find(name);
        if (slot && !slot->getChildByName(kOfferButton)) return name;
    }
    return {};
}

}  // namespace zun
