/*
 * Runs the treat event's form: it decides what the player has earned, grants it, and has
 * `TreatDogs` act it out. The state of the event lives in `TreatManager`, while `stage_` holds the
 * rewards on show. `showStage` opens a stage to the player and the timer event then keeps its
 * countdown current. `claim` closes the stage, grants, and either moves to the next stage or ends
 * the event. `isStageShown_` keeps timer events from touching the stage while the dogs are
 * introducing it or handing over.
 */
#include "forms/events/UIFormTreat.h"

#include <fmt/format.h>

#include <algorithm>

#include "common/LevelStart.h"
#include "common/RefreshEvents.h"
#include "common/Time.h"
#include "component/sound/SoundManager.h"
#include "component/ui/controls/UIProgressBar.h"
#include "engine/nodes/Sprite.h"
#include "player/profile/UserManager.h"

namespace zun {
namespace {

using Bonus = TreatDogs::Bonus;
using Goal = TreatDogs::Goal;

constexpr auto kSellerPlace = "or10";
constexpr auto kSellerButton = "bt5";
constexpr auto kFirstPuppyPlace = "or4";
constexpr auto kBonusPuppyPlace = "or5";
constexpr auto kFirstAmountLabel = "tb6";
constexpr auto kBonusAmountLabel = "tb7";
constexpr auto kCountdown = "or12";
constexpr auto kCountdownLabel = "tb3";
constexpr auto kSatchel = "or18";

constexpr auto kProgressPanel = "or17";
constexpr auto kProgressBar = "or16";
constexpr auto kProgressLabel = "tb1";

constexpr auto kAheadAdvice = "or6";
constexpr auto kCloseButton = "bt1";
constexpr auto kPlayButton = "bt2";
constexpr auto kReachedAdvice = "or7";
constexpr auto kClaimButton = "bt3";

constexpr auto kMarkerFrame = "img/bar_4.png";
constexpr int kMarkerTag = 5;
constexpr int kDogsZ = 10000;

constexpr auto kMusic = "music/treat.mp3";
constexpr auto kMapMusic = "music/music_map.mp3";

TreatManager& treat() {
    return TreatManager::instance();
}

int topLevel() {
    return UserManager::instance().topLevel();
}

Goal goal() {
    // An event that isn't open counts as ahead, so no claim button is offered for it.
    return treat().isOpen() && topLevel() >= treat().nowTreatLevel() ? Goal::Reached : Goal::Ahead;
}

bool hasBonus() {
    return secondsUntil(treat().deadline()) > 0;
}

std::string amountText(const TreatItem& stage, std::size_t index) {
    if (index >= stage.rewards.size()) return {};
    const Goods& reward = stage.rewards[index];
    // Two of an ordinary item read "x2", and 30 of unlimited lives read "x30min".
    return fmt::format("x{}{}", reward.count, reward.id == ItemType::UnlimitedLives ? "min" : "");
}

/// It stands just beyond the end of the fill.
void placeMarker(cc::UIProgressBar& bar) {
    engine::Node* marker = bar.getChildByTag(kMarkerTag);
    if (!marker) return;
    const float filled = std::clamp(bar.getPercent() / cc::LoadingBarExtend::kFull, 0.f, 1.f);
    const float width = bar.getContentSize().width;
    // With a bar 200 wide and a marker 20 wide, half full gives 100 + (20 - 200) / 2 = 10, and
    // full gives 110.
    marker->setPosition({filled * width + (marker->getContentSize().width - width) / 2, 0});
}

}  // namespace

UIFormTreat::UIFormTreat(cc::CustomControlCreateFuncParameters&& parameters)
    : stage_(treat().getTreatDataByLevel(treat().nowTreatLevel())) {
    initWith(std::move(parameters));
    if (auto* bar = find(kProgressBar))
        bar->addChild(engine::Sprite::createWithSpriteFrameName(kMarkerFrame), 0, kMarkerTag);
    addDogs();
    showProgress();
    showButtons();

    onTap(kSellerButton, [this] { dogs_->greet(); });
    onTap(kPlayButton, [this] { play(); });
    onTap(kClaimButton, [this] { claim(); });
    onRefresh(refresh::kTreatTimer, [this] { showCountdown(); });
    cc::SoundManager::instance().playMusic(kMusic, true);
}

void UIFormTreat::onExit() {
    cc::SoundManager::instance().playMusic(kMapMusic, true);
    UICustomBase::onExit();
}

void UIFormTreat::addDogs() {
    const TreatDogs::Places places{.seller = find(kSellerPlace),
                                   .firstPuppy = find(kFirstPuppyPlace),
                                   .bonusPuppy = find(kBonusPuppyPlace),
                                   .satchel = find(kSatchel)};
    dogs_ = engine::make<TreatDogs>(places, stage_.rewards, goal());
    addChild(dogs_, kDogsZ);
    if (!treat().isOpen()) return;

    // Reading the flag also clears it, so the introduction plays once and later openings go
    // straight to `rest`. The labels and the countdown wait until the introduction is over.
    if (std::exchange(treat().isFirstShow, false)) return dogs_->introduceStage([this] { showStage(); });
    dogs_->rest(goal());
    showStage();
}

void UIFormTreat::showProgress() {
    showElement(kProgressPanel, treat().isOpen());
    const int start = treat().startLevel();
    const int target = treat().nowTreatLevel();
    // At the target, the layout's own text stays.
    if (topLevel() != target) setLabel(kProgressLabel, fmt::format("Level: {}/{}", topLevel(), target));

    auto* bar = find<cc::UIProgressBar>(kProgressBar);
    if (!bar) return;
    // The bar counts from the level where the stage began, unlike the label. From 20 to 30 with
    // level 24 reached, it shows 4 of 10 while the label reads 24/30.
    bar->setPercent(static_cast<float>(topLevel() - start), static_cast<float>(target - start), true);
    placeMarker(*bar);
}

void UIFormTreat::showButtons() {
    const bool isAhead = goal() == Goal::Ahead;
    for (const char* element : {kAheadAdvice, kCloseButton, kPlayButton}) showElement(element, isAhead);
    for (const char* element : {kReachedAdvice, kClaimButton}) showElement(element, !isAhead);
}

void UIFormTreat::showStage() {
    // Set before `showCountdown` is called, which otherwise returns without doing anything.
    isStageShown_ = true;
    setLabel(kFirstAmountLabel, amountText(stage_, TreatItem::kFirstReward));
    setLabel(kBonusAmountLabel, amountText(stage_, TreatItem::kBonusReward));
    showElement(kFirstAmountLabel);
    showCountdown();
}

void UIFormTreat::showCountdown() {
    if (!isStageShown_) return;
    for (const char* element : {kCountdown, kBonusAmountLabel}) showElement(element, hasBonus());
    if (!hasBonus()) return showBonusLost();
    setLabel(kCountdownLabel, treat().getReduTimmer());
}

void UIFormTreat::showBonusLost() {
    // The flag is kept in the manager, so it outlasts this form. The first time the loss is
    // noticed the puppy nods off; while the flag stays set, it is simply shown asleep.
    if (treat().hasLimit()) return dogs_->keepBonusLost();
    treat().setHasLimit(true);
    dogs_->loseBonus(goal());
}

void UIFormTreat::play() {
    // Set before the form starts to close. The callback captures nothing, so it doesn't need the
    // form, and it reads the top level when it runs.
    if (opensLevelStartOnClose) setOnExitCallback([] { openLevelStart(topLevel()); });
    runOutAction();
}

void UIFormTreat::claim() {
    setTouchEnable(false);
    // From here on a timer event can't bring back the countdown and the amount that are hidden
    // below.
    isStageShown_ = false;
    for (const char* element : {kReachedAdvice, kClaimButton, kFirstAmountLabel, kBonusAmountLabel, kCountdown}) {
        hideElement(element);
    }

    // Decided once, so the grant and the dogs agree even if the time runs out between them.
    const Bonus bonus = hasBonus() ? Bonus::Earned : Bonus::Lost;
    // Comes before the stage moves on, because it reads `stage_`, which `moveToNextStage`
    // replaces. It also comes before the dogs act, so the rewards don't depend on the animation
    // reaching its end.
    grantRewards(bonus);
    if (treat().openNextStage(topLevel())) {
        moveToNextStage(bonus);
    } else {
        endEvent(bonus);
    }
    // Both branches may have changed the target level, so the panel is drawn again after them.
    showProgress();
    refresh::fire(refresh::kMapOffers);
}

void UIFormTreat::grantRewards(Bonus bonus) const {
    const auto grant = [&rewards = stage_.rewards](std::size_t index) {
        // A stage may have fewer rewards than the dogs can hold; a missing one is skipped.
        if (index < rewards.size()) UserManager::instance().addItem(rewards[index].id, rewards[index].count);
    };
    grant(TreatItem::kFirstReward);
    if (bonus == Bonus::Earned) grant(TreatItem::kBonusReward);
}

void UIFormTreat::moveToNextStage(Bonus bonus) {
    stage_ = treat().getTreatDataByLevel(treat().nowTreatLevel());
    showElement(kAheadAdvice);
    // Touch stays off until the puppies are back. `showButtons` then judges the goal afresh, so a
    // player whose level already meets the new target gets the claim button right away.
    dogs_->handOver(bonus, stage_.rewards, [this] {
        showStage();
        showButtons();
        setTouchEnable(true);
    });
}

void UIFormTreat::endEvent(Bonus bonus) {
    treat().setNowTreatLevel(TreatManager::kNoMoreStages);
    treat().setHasLimit(false);
    // Touch isn't turned on again here, as the form closes once the first reward has landed.
    dogs_->handOverLast(bonus, [this] { runOutAction(); });
}

}  // namespace zun
