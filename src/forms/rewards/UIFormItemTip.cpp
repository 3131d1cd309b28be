/*
 * Shows one or two rewards and, on Collect, flies them to the currency bar or the bag before the
 * pop-up removes itself. The ways in for rewards all end in `offer`, which fills a panel and arms
 * the button; `collect` then starts the flights, and the longest of them sets when the callback
 * runs and when the pop-up goes. `flyMapIcon` is a separate path without Collect: it puts an
 * offer's button into the running scene, and the end of that button's flight closes the pop-up.
 */
#include "forms/rewards/UIFormItemTip.h"

#include <algorithm>
#include <span>

#include "common/RefreshEvents.h"
#include "common/Tools.h"
#include "common/tables/RDItemData.h"
#include "component/particles/ExtendParticleDataManager.h"
#include "component/particles/ParticleGroup.h"
#include "component/sound/SoundManager.h"
#include "component/ui/UIManager.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "widgets/GoldButtonGroup.h"
#include "widgets/ItemLooks.h"
#include "widgets/MapBtGroup.h"

namespace zun {
namespace {

namespace act = engine::act;
using engine::Ease;
using engine::Vec2;

constexpr auto kCollectButton = "bt2";
constexpr auto kSinglePanel = "or4";
constexpr auto kDoublePanel = "or13";
constexpr auto kCurrencyHolder = "or23";
constexpr auto kBag = "or11";

/// Where a panel shows one reward.
struct Place {
    const char* icon;
    const char* count;
};
constexpr Place kSinglePlaces[] = {{"tb2", "tb3"}};
constexpr Place kDoublePlaces[] = {{"tb8", "tb9"}, {"tb10", "tb11"}};

constexpr float kCallbackLeadSeconds = 0.5f;
constexpr int kFlyingZ = 1000;
constexpr int kArrivalZ = 900;
constexpr auto kArrivalSound = "sounds/get_in_bag.mp3";

// Gems and coins swing out in a stream.
constexpr int kMostCopies = 10;
constexpr float kStreamGapSeconds = 0.1f;
constexpr float kStreamSeconds = 1.8f;
constexpr float kSwellSeconds = 1;
constexpr float kSwollenScale = 1.2f;
constexpr Vec2 kCoinsInCurrencyBar{30, -80};
constexpr Vec2 kSwingOut{300, -250};
constexpr Vec2 kSwingBack{-100, 350};

// Anything else hops.
constexpr float kHopSeconds = 1;
constexpr float kHopHeight = 100;
constexpr float kScaleInBag = 0.5f;

// An offer's button glows for a while first.
constexpr int kOfferButtonZ = 20000;
constexpr auto kGlowParticles = "qorm_cxgguang";
constexpr int kGlowZ = -1;
constexpr int kGlowTag = 22;
constexpr float kBeforeGlowSeconds = 1;
constexpr float kGlowSeconds = 2;
constexpr float kBlinkSeconds = 0.2f;

// The number of rewards picks the panel: one gives the single place, two the double ones, and any
// other number an empty span, so that loops over the places do nothing.
std::span<const Place> placesFor(std::size_t rewardCount) {
    if (rewardCount == std::size(kSinglePlaces)) return kSinglePlaces;
    if (rewardCount == std::size(kDoublePlaces)) return kDoublePlaces;
    return {};
}

// Both control points are the same, halfway across and `height` above the start. On a cubic curve
// a level hop of height 100 therefore peaks at 75. A negative height makes it dip instead.
engine::Action* hop(Vec2 start, Vec2 target, float height, float endScale) {
    const Vec2 control{(start.x + target.x) / 2, start.y + height};
    return act::spawn({act::ease(Ease::SineOut, act::bezierTo(kHopSeconds, {control, control, target})),
                       act::scaleTo(kHopSeconds, endScale)});
}

void playArrivalSound() {
    cc::SoundManager::instance().playSound(kArrivalSound);
}

engine::Action* offerButtonFlight(Vec2 start, Vec2 target) {
    const auto handOverToMap = [] {
        cc::UIManager::instance().removePopUpFormByName(UIFormItemTip::kName);
        refresh::fire(refresh::kMapOffersNoAction);
    };
    // A target higher than the start gets a dip first, any other a rise. The button lands swollen,
    // blinks back to normal size, and removes itself only after the map has been told to refresh.
    return act::sequence({hop(start, target, target.y > start.y ? -kHopHeight : kHopHeight, kSwollenScale),
                          act::fadeOut(kBlinkSeconds),
                          act::spawn({act::fadeIn(kBlinkSeconds), act::scaleTo(kBlinkSeconds, 1)}),
                          act::call(handOverToMap), act::removeSelf()});
}

}  // namespace

UIFormItemTip::UIFormItemTip(cc::CustomControlCreateFuncParameters&& parameters) {
    initWith(std::move(parameters));
    auto* currency = GoldButtonGroup::create();
    if (!addToElement(kCurrencyHolder, currency)) return;
    currency->follow(*this, refresh::kGemsOnReward);
    // The bar is here to show the balance and to be flown to, not to sell.
    if (auto* buyButton = currency->getBuyButton()) buyButton->setVisible(false);
}

UIFormItemTip* UIFormItemTip::show(const Goods& reward, std::function<void()> callback) {
    auto* tip = cc::popUp<UIFormItemTip>(kName);
    if (tip) tip->offer({reward}, std::move(callback));
    return tip;
}

void UIFormItemTip::initWithItem(const Item* item, int count, std::function<void()> callback) {
    // A null item becomes an empty list: no panel shows, but Collect still runs the callback and
    // closes.
    offer(item ? std::vector<Goods>{{item->id, count}} : std::vector<Goods>{}, std::move(callback));
}

void UIFormItemTip::initWithItemEx(const std::vector<SignReward>& rewards, TipFlag) {
    offer(goodsOf(rewards), {});
}

void UIFormItemTip::offer(const std::vector<Goods>& rewards, std::function<void()> callback) {
    const auto places = placesFor(rewards.size());
    // Both panels are set each time, so the one that doesn't fit the number of rewards is hidden.
    showElement(kSinglePanel, places.size() == std::size(kSinglePlaces));
    showElement(kDoublePanel, places.size() == std::size(kDoublePlaces));
    for (std::size_t i = 0; i < places.size(); ++i) {
        addToElement(places[i].icon, itemLooks::icon(rewards[i].id));
        setLabel(places[i].count, itemLooks::amountText(rewards[i], "x"));
    }
    // The handler keeps its own copy of the rewards, since the caller's list may be gone by the
    // time of the tap.
    onTap(kCollectButton, [this, rewards, callback = std::move(callback)] { collect(rewards, callback); });
}

void UIFormItemTip::collect(const std::vector<Goods>& rewards, const std::function<void()>& callback) {
    // Collecting starts with the button gone, so a second tap can't start the flights and the
    // callback again.
    hideElement(kCollectButton);
    const auto places = placesFor(rewards.size());
    float seconds = 0;
    for (std::size_t i = 0; i < places.size(); ++i) {
        hideElement(places[i].count);
        // The flights run side by side, so the longest counts, not the sum.
        seconds = std::max(seconds, flyEx(rewards[i], places[i].icon));
    }
    // Ten gems take 2.8 seconds: the callback runs at 2.3 and the pop-up goes at 2.8. With no
    // reward shown both times are 0, and the lead must shrink to 0 too, or the delay would be
    // negative.
    const float lead = std::min(seconds, kCallbackLeadSeconds);
    runAction(act::sequence({act::delay(seconds - lead), callback ? act::call(callback) : nullptr,
                             act::after(lead, [this] { removePopUp(); })}));
}

float UIFormItemTip::flyEx(const Goods& reward, const std::string& fromNode) {
    const Vec2 start = pointOf(fromNode);
    // Gems and coins share the currency bar and differ only in the point they aim at; everything
    // else goes to the bag.
    switch (reward.id) {
        case ItemType::Gems: return flyCurrency(reward, start, pointOf(kCurrencyHolder));
        case ItemType::Coins: return flyCurrency(reward, start, pointOf(kCurrencyHolder, kCoinsInCurrencyBar));
        default: return flyToBag(reward.id, start, pointOf(kBag));
    }
}

float UIFormItemTip::flyCurrency(const Goods& reward, Vec2 start, Vec2 target) {
    // From (0, 0) to (200, 400) the control points are (500, -250) and (-100, 350), so the stream
    // swings out to one side, then back across before it lands.
    const act::Bezier curve{Vec2{target.x, start.y} + kSwingOut, start + kSwingBack, target};
    const auto land = [this, id = reward.id, target] {
        playArrivalSound();
        itemLooks::addArrival(id, *this, target, kArrivalZ);
    };
    const auto launch = [=, this](int index) {
        engine::Node* copy = itemLooks::flyingIcon(reward.id);
        copy->setPosition(start);
        addChild(copy, kFlyingZ + index);
        auto* swell = act::sequence({act::scaleTo(kSwellSeconds, kSwollenScale), act::scaleTo(kSwellSeconds, 1)});
        copy->runAction(swell);
        // Landing comes before the copy removes itself, so the arrival effect takes over where the
        // copy ends.
        copy->runAction(act::sequence({act::bezierTo(kStreamSeconds, curve), act::call(land), act::removeSelf()}));
    };

    // The copies are for show and capped: 3 gems send 3, 500 send 10, and a negative count none.
    const int copies = std::clamp(reward.count, 0, kMostCopies);
    for (int index = 0; index < copies; ++index) {
        runAction(act::after(kStreamGapSeconds * static_cast<float>(index), [=] { launch(index); }));
    }
    // The last of ten copies starts at 0.9 seconds and lands at 2.7; the result, 2.8, leaves one
    // gap to spare before the pop-up may go.
    return kStreamSeconds + kStreamGapSeconds * static_cast<float>(copies);
}

float UIFormItemTip::flyToBag(ItemType id, Vec2 start, Vec2 target) {
    // Shown before the icon sets off, so that there is a bag to land in.
    showElement(kBag);
    engine::Node* icon = itemLooks::flyingIcon(id);
    icon->setPosition(start);
    addChild(icon, kFlyingZ);
    icon->runAction(
        act::sequence({hop(start, target, kHopHeight, kScaleInBag), act::call(playArrivalSound), act::removeSelf()}));
    return kHopSeconds;
}

void UIFormItemTip::flyMapIcon(MapSaleProductType type, const std::string& slotName) {
    hideElement(kCollectButton);
    cc::UIBase* map = cc::UIManager::instance().getFormByName("map");
    const cc::UIBase* slot = map ? map->find(slotName) : nullptr;
    // The reference is copied into the steps below, which keeps the button alive between them.
    const engine::RefPtr<MapBtGroup> button = MapBtGroup::create(type, true, true);
    // With nothing to press, the pop-up would stay for good.
    if (!slot || !button) return removePopUp();

    // Start and target are both in world space, because the button flies in the scene and not in
    // this pop-up.
    const Vec2 start = convertToWorldSpace(pointOf(kSinglePlaces[0].icon));
    const Vec2 target = slot->convertToWorldSpace({0, 0});
    button->setPosition(start);
    // As a child of the scene the button outlives the pop-up, which its own flight removes before
    // it is done.
    engine::Director::instance().getRunningScene()->addChild(button, kOfferButtonZ);

    const auto glow = [button] {
        button->addChild(cc::ExtendParticleDataManager::instance().createParticleGroupByName(kGlowParticles), kGlowZ,
                         kGlowTag);
    };
    const auto leave = [=] {
        // The glow stays behind; only the button itself makes the flight.
        if (auto* particles = button->getChildByTag(kGlowTag)) particles->removeFromParent();
        button->runAction(offerButtonFlight(start, target));
    };
    Tools::doDelayAction(this, kBeforeGlowSeconds, glow, kGlowSeconds, leave);
}

Vec2 UIFormItemTip::pointOf(const std::string& element, Vec2 offset) {
    const cc::UIBase* node = find(element);
    // Elements have spaces of their own, so the point goes through world space to reach the
    // pop-up's.
    return node ? convertToNodeSpace(node->convertToWorldSpace(offset)) : Vec2{0, 0};
}

}  // namespace zun
