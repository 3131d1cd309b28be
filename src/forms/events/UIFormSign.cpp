/*
 * Shows the week's cards as they stand and takes today's claim. The constructor reads the sign-in
 * level once into `today_`, which picks the card, the claimed marks and the rewards from then on.
 * A tap leads to `claim`, which plays the stamp, and the end of the stamp leads to `saveData`,
 * which grants the rewards and moves the profile on. `isClaimed_` ties the claim to the delayed
 * click hint.
 */
#include "forms/events/UIFormSign.h"

#include "common/Tools.h"
#include "common/tables/RD7sign.h"
#include "component/animation/AniPlayer.h"
#include "component/animation/Spine.h"
#include "component/particles/ExtendParticleDataManager.h"
#include "component/particles/ParticleGroup.h"
#include "component/ui/UIManager.h"
#include "component/ui/controls/UIAniBox.h"
#include "engine/actions/Actions.h"
#include "forms/rewards/UIFormItemTip.h"
#include "player/profile/DailyRules.h"
#include "player/profile/UserManager.h"

namespace zun {
namespace {

/// The names of one day's elements.
struct Card {
    // Days count from 1. Day 3 has the button bt3, the hint place tb4, the stamp or7, the claimed
    // mark or8 and the highlight or20.
    explicit Card(int day)
        : button("bt" + std::to_string(day)),
          hintPlace("tb" + std::to_string(day + 1)),
          stamp("or" + std::to_string(2 * day + 1)),
          claimedMark("or" + std::to_string(2 * day + 2)),
          highlight("or" + std::to_string(day + 17)) {}

    std::string button;
    std::string hintPlace;
    std::string stamp;
    std::string claimedMark;
    std::string highlight;
};
constexpr auto kFinishedWeekNote = "or25";

constexpr auto kHintSkeleton = "click";
constexpr auto kHintAnimation = "click";
constexpr float kSecondsBeforeHint = 2;
constexpr float kHintFadeSeconds = 0.3f;
constexpr engine::Vec2 kHintOffset{-30, 30};
constexpr int kHintZ = 2000;

constexpr auto kStampParticles = "signin_item_show_delay";
constexpr int kStampParticlesZ = 1;

}  // namespace

UIFormSign::UIFormSign(cc::CustomControlCreateFuncParameters&& parameters)
    : today_(UserManager::instance().extendRef().signLevel) {
    initWith(std::move(parameters));
    showUI();
}

void UIFormSign::showUI() {
    if (today_ < 1) return;
    if (today_ > RD7sign::kDays) return showFinishedWeek();

    // At level 4, days 1 to 3 are marked as claimed and day 4 is offered.
    for (int day = 1; day < today_; ++day) showElement(Card(day).claimedMark);
    offerToday();
}

void UIFormSign::showFinishedWeek() {
    for (int day = 1; day <= RD7sign::kDays; ++day) showElement(Card(day).highlight);
    showElement(kFinishedWeekNote);
}

void UIFormSign::offerToday() {
    const Card card(today_);
    showElement(card.highlight);
    showElement(card.button);
    onTap(card.button, [this] { claim(); });
    Tools::doDelayAction(this, kSecondsBeforeHint, [this] { showClickHint(); });
}

void UIFormSign::showClickHint() {
    const cc::UIBase* place = find(Card(today_).hintPlace);
    // This runs two seconds after the offer, when the player may have claimed already; a hint
    // would then point at a spent button.
    cc::Spine* hand = place && !isClaimed_ ? cc::Spine::create(kHintSkeleton) : nullptr;
    if (!hand) return;

    hand->setCascadeOpacityEnabled(true);
    hand->setAnimation(0, kHintAnimation, true);
    // The hand is a child of the form, not of the card, so the card's point has to be converted
    // into the form's space.
    hand->setPosition(convertToNodeSpace(place->convertToWorldSpace(kHintOffset)));
    addChild(hand, kHintZ);
    clickHint_ = hand;
}

void UIFormSign::claim() {
    const Card card(today_);
    isClaimed_ = true;
    // Off before the stamp plays, because another tap in that time would start the claim over.
    find(card.button)->setEnableUserTouch(false);
    hideElement(card.highlight);
    if (clickHint_) clickHint_->runAction(engine::act::fadeOut(kHintFadeSeconds));

    const auto finish = [this] {
        saveData();
        runOutAction();
    };
    auto* stamp = find<cc::UIAniBox>(card.stamp);
    // If the layout has no stamp to play, the claim finishes at once, so the rewards don't depend
    // on the animation.
    if (!stamp || !stamp->getAniPlayer()) return finish();

    stamp->setVisible(true);
    stamp->getAniPlayer()->setPlayState(cc::AniPlayState::Once);
    stamp->getAniPlayer()->setPlayOverFunction(finish);
    stamp->addChild(cc::ExtendParticleDataManager::instance().createParticleGroupByName(kStampParticles),
                    kStampParticlesZ);
}

void UIFormSign::saveData() {
    // The table is asked with a day that counts from 0, so day 1 asks for 0.
    const std::vector<SignReward> rewards = runData<RD7sign>().getRewardItemByday(today_ - 1);
    // The tip may fail to open; the rewards are granted below all the same.
    if (auto* tip = cc::popUp<UIFormItemTip>(UIFormItemTip::kName)) tip->initWithItemEx(rewards, TipFlag::SignIn);

    auto& user = UserManager::instance();
    user.addDailySignInLv(1);
    user.addItems(goodsOf(rewards));
    // These two go together: nothing more is due today, and the next claim is dated one day on.
    user.setIsCanGetDailyGift(false);
    user.setNextSignInDate(daily::signInDateText(Tools::getDayNumber() + 1));
}

}  // namespace zun
