/*
 * Flies copies of a reward's picture into a slot of the top bar and reports the landings to the
 * caller. The public fly methods choose a `Slot`, and `fly` does the work for all of them: it
 * lights the slot, hides the reward, and gives each copy a wait, a curve and a landing step.
 * `done` belongs to the first landing and `arrived` to the last. The count passed to `arrived` is
 * shared by all the slots, so a form can compare it with its number of rewards.
 */
#include "widgets/PluginTitle.h"

#include <algorithm>

#include "common/RefreshEvents.h"
#include "component/sound/SoundManager.h"
#include "component/ui/UIManager.h"
#include "engine/actions/Actions.h"
#include "player/profile/UserManager.h"
#include "widgets/EnergyButton.h"
#include "widgets/ItemLooks.h"
#include "widgets/RewardItem.h"

namespace act = engine::act;

// Describes one destination by the names of its widgets. What is shown and what runs the enter
// action can differ: gems, coins and lives each have a highlight but share the balances strip,
// while the bag is both at once.
struct PluginTitle::Slot {
    const char* highlight;
    const char* entering;  ///< What runs its enter action.
    const char* target;
    float bulge;               ///< How far above the target the flight's curve is pulled.
    bool takesStream = false;  ///< Several copies, one after another.
};

namespace {

constexpr auto kLayout = "top_icon";
constexpr auto kGemsLabel = "tb5";
constexpr auto kCoinsLabel = "tb6";
constexpr auto kLivesHolder = "or2";
constexpr auto kBalances = "or12";
constexpr auto kBag = "or17";

using Slot = PluginTitle::Slot;
constexpr Slot kGemSlot{
    .highlight = "or13", .entering = kBalances, .target = "or21", .bulge = -100, .takesStream = true};
constexpr Slot kCoinSlot{
    .highlight = "or15", .entering = kBalances, .target = "or22", .bulge = -100, .takesStream = true};
constexpr Slot kLifeSlot{.highlight = "or11", .entering = kBalances, .target = "or20", .bulge = -100};
constexpr Slot kBagSlot{.highlight = kBag, .entering = kBag, .target = "or24", .bulge = 100};

constexpr float kStreamGapSeconds = 0.15f;
constexpr float kFlightSeconds = 1;
constexpr float kShrinkSeconds = 0.5f;
constexpr float kStartScale = 0.8f;
constexpr float kEndScale = 0.5f;
constexpr int kArrivalZ = 1;
constexpr auto kArrivalSound = "sounds/coin_get.mp3";

/// One for each of a few, and one for ten of many.
int copiesFor(int amount) {
    constexpr int kFew = 5;
    constexpr int kAmountPerCopy = 10;
    constexpr int kMostCopies = 10;
    // 3 gives 3 copies, 5 to 59 give 5, 60 gives 6, and 100 or more give 10. Zero and negative
    // amounts pass through unchanged, and `fly` handles them.
    return amount < kFew ? amount : std::clamp(amount / kAmountPerCopy, kFew, kMostCopies);
}

engine::Action* flightToOrigin(engine::Vec2 start, float bulge) {
    // One point serves as both controls of the curve. A start of (200, 300) with a bulge of -100
    // puts it at (100, -100).
    const engine::Vec2 control{start.x / 2, bulge};
    // The two run side by side: the copy has shrunk after half a second, and the whole takes the
    // full second of the flight.
    return act::spawn({act::scaleTo(kShrinkSeconds, kEndScale),
                       act::ease(engine::Ease::SineInOut, act::bezierTo(kFlightSeconds, {control, control, {0, 0}}))});
}

}  // namespace

bool PluginTitle::init() {
    form_ = cc::UIManager::instance().createFormByName(kLayout, true);
    // The other methods use `form_` unchecked, so a bar without its form must not be used.
    if (!form_) return false;
    addChild(form_);
    initUI();
    return true;
}

void PluginTitle::initUI() {
    const auto showGems = [this] { form_->setLabel(kGemsLabel, UserManager::instance().gems()); };
    const auto showCoins = [this] { form_->setLabel(kCoinsLabel, UserManager::instance().coins()); };
    showGems();
    showCoins();
    form_->onRefresh(refresh::kGemsOnShop, showGems);
    form_->onRefresh(refresh::kCoins, showCoins);
    // The lives need no refresh handler here, because the button updates itself.
    form_->addToElement(kLivesHolder, EnergyButton::create());
}

void PluginTitle::flyToDiamond(RewardItem* item, Done done, Arrived arrived) {
    fly(kGemSlot, *item, done, arrived);
}

void PluginTitle::flyToCoin(RewardItem* item, Done done, Arrived arrived) {
    fly(kCoinSlot, *item, done, arrived);
}

void PluginTitle::flyToLife(RewardItem* item, Done done, Arrived arrived) {
    fly(kLifeSlot, *item, done, arrived);
}

void PluginTitle::flyToBag(RewardItem* item, Done done, Arrived arrived) {
    fly(kBagSlot, *item, done, arrived);
}

void PluginTitle::runDiamondEnterAction() {
    lightUp(kGemSlot);
}

void PluginTitle::runCoinEnterAction() {
    lightUp(kCoinSlot);
}

void PluginTitle::runLifeEnterAction() {
    lightUp(kLifeSlot);
}

void PluginTitle::runBagEnterAction() {
    lightUp(kBagSlot);
}

void PluginTitle::lightUp(const Slot& slot) {
    form_->showElement(slot.highlight);
    if (auto* element = form_->find(slot.entering)) element->runEnterAction();
}

void PluginTitle::fly(const Slot& slot, RewardItem& item, const Done& done, const Arrived& arrived) {
    lightUp(slot);
    item.setVisible(false);
    const ItemType id = item.getGoods().id;
    const int copies = slot.takesStream ? copiesFor(item.getGoods().count) : 1;
    // The form waits for every reward, so one with nothing to fly has landed at once.
    if (copies <= 0) return countFlight(arrived);

    engine::Node* target = form_->find(slot.target);
    // If the slot's widget is missing, the copies fly to the bar's own origin, so both callbacks
    // still come.
    if (!target) target = this;
    // The copies become children of the target, so the reward's origin is converted to the
    // target's space, where the flight ends at (0, 0).
    const engine::Vec2 start = target->convertToNodeSpace(item.convertToWorldSpace({0, 0}));
    for (int index = 0; index < copies; ++index) {
        // Captures by value, because `done` and `arrived` are references to the caller's objects
        // and the landing comes long after this call has returned.
        const auto land = [=, this] {
            itemLooks::addArrival(id, *target, {0, 0}, kArrivalZ);
            // With a single copy both callbacks fall on the same landing. `done` has to come
            // first, so that the reward is granted before `arrived` may close the form.
            if (index == 0 && done) done();
            if (index == copies - 1) countFlight(arrived);
            cc::SoundManager::instance().playSound(kArrivalSound);
        };
        // Copies of a stream start 0.15 s apart, the first after 0.15 s. Of five, the last leaves
        // at 0.75 s and lands at 1.75 s. Without a stream there is no wait.
        const float wait = slot.takesStream ? kStreamGapSeconds * static_cast<float>(index + 1) : 0;
        engine::Node* copy = itemLooks::flyingIcon(id, kStartScale);
        copy->setPosition(start);
        target->addChild(copy);
        // The copy is removed last, after its landing step has run. The burst is a child of the
        // target, not of the copy, and so stays behind.
        copy->runAction(
            act::sequence({act::delay(wait), flightToOrigin(start, slot.bulge), act::call(land), act::removeSelf()}));
    }
}

void PluginTitle::countFlight(const Arrived& arrived) {
    // Counts even when nobody listens, so that the number stays right for later rewards.
    ++flightCount_;
    if (arrived) arrived(flightCount_);
}
