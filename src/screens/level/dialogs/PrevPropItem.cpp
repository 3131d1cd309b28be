/*
 * Lets the player choose or clear one booster before a level. The choice and the total of reserved
 * coins live in GameData, while reservedCoins_ holds this item's own share of that total. A tap
 * changes all three and then redraws the badges, which a kPrevProp refresh does as well. The lock
 * is a separate picture that can be put on, taken off or broken open without touching the choice.
 */
#include "screens/level/dialogs/PrevPropItem.h"

#include "common/RefreshEvents.h"
#include "common/tables/RDPropData.h"
#include "component/animation/AniPlayer.h"
#include "component/animation/Spine.h"
#include "component/sound/SoundManager.h"
#include "component/ui/UIBase.h"
#include "engine/actions/Actions.h"
#include "player/GameData.h"
#include "player/profile/UserManager.h"
#include "widgets/LayoutPart.h"

namespace {

namespace act = engine::act;

constexpr auto kForm = "standby";
constexpr auto kTemplate = "or27";
constexpr auto kContent = "or35";
constexpr auto kIconHolder = "tb4";
constexpr auto kChooseButton = "or28";
constexpr auto kChosenMark = "or38";
constexpr auto kStockBadge = "or24";
constexpr auto kStockLabel = "tb2";
constexpr auto kPriceBadge = "or25";
constexpr auto kPriceLabel = "tb3";
constexpr auto kLock = "or16";
constexpr auto kLockedIconHolder = "or36";
constexpr auto kPadlockHolder = "or37";
constexpr auto kLockButton = "bt3";
constexpr auto kShortageHint = "or41";
constexpr auto kLockHint = "or42";

constexpr float kHintFadeSeconds = 0.5f;
constexpr float kHintSeconds = 2;

}  // namespace

PrevPropItem::PrevPropItem(const zun::Prop& prop) : prop_(prop), control_(&addLayoutPart(*this, kForm, kTemplate)) {
    control_->addToElement(kIconHolder, cc::AniPlayer::create(prop.icon));
    buildLock();

    // The limit is the same for all these boosters and does not come from the table row: top level
    // 5 is locked, 6 is not.
    const bool locked = UserManager::instance().topLevel() < kUnlockLevel;
    showLock(locked);
    // Which button shows is settled here. showLock switches only the content and the lock, not
    // these two.
    control_->showElement(kChooseButton, !locked);
    control_->showElement(kLockButton, locked);
    control_->onTap(kLockButton, [this] { showDiffHint(control_->find(kLockHint)); });
    control_->onTap(kChooseButton, [this] { toggle(); });
    control_->onRefresh(refresh::kPrevProp, [this] { showState(); });
    showState();
}

void PrevPropItem::buildLock() {
    control_->addToElement(kLockedIconHolder, cc::AniPlayer::create(prop_.lockIcon));
    padlock_ = cc::Spine::create("lockfunction");
    if (control_->addToElement(kPadlockHolder, padlock_)) padlock_->setAnimation(0, "lock_stand", true);
}

engine::Size PrevPropItem::getContentSize() const {
    const cc::UIBase* content = control_->find(kContent);
    return content ? content->getContentSize() : engine::Size{};
}

void PrevPropItem::setTouchEnable(bool enable) {
    if (cc::UIBase* button = control_->find(kChooseButton)) button->setEnableUserTouch(enable);
}

void PrevPropItem::showLock(bool locked) {
    control_->showElement(kContent, !locked);
    control_->showElement(kLock, locked);
}

// The lock stays up until the breaking animation completes. Without a padlock there is nothing to
// wait for, so it goes at once.
void PrevPropItem::showUnLock() {
    if (!padlock_) return hideLock();
    padlock_->setAnimation(0, "lock_dead", false);
    cc::SoundManager::instance().playSound("sounds/prop_unlock.mp3");
    padlock_->setCompleteListener([this](cc::TrackEntry*) {
        hideLock();
        padlock_->setVisible(false);
    });
}

void PrevPropItem::showDiffHint(cc::UIBase* hint) {
    // Visibility doubles as the sign that the note is running. The closing hide clears it, so
    // further taps are ignored for 0.5 + 2 + 0.5 = 3 seconds.
    if (!hint || hint->isVisible()) return;
    hint->setVisible(true);
    hint->setOpacity(0);
    hint->runAction(act::sequence(
        {act::fadeIn(kHintFadeSeconds), act::delay(kHintSeconds), act::fadeOut(kHintFadeSeconds), act::hide()}));
}

bool PrevPropItem::isChosen() const {
    const auto& selection = GameData::instance().prevPropSelection;
    // A booster that has no entry yet counts as not chosen; the check comes first because at()
    // needs the entry.
    return selection.contains(prop_.propId) && selection.at(prop_.propId);
}

void PrevPropItem::toggle() {
    GameData& game = GameData::instance();
    const UserManager& user = UserManager::instance();
    const bool chosen = !isChosen();
    // Only choosing a booster that is out of stock costs anything; clearing one, or choosing one
    // in stock, gives 0.
    const int cost = chosen && user.getUserPropNumber(prop_.stockId) < 1 ? prop_.price : 0;
    // With 500 coins, 300 of them reserved, 200 are left, so a price of 250 shows the hint and
    // changes nothing.
    if (cost > 0 && user.coins() - game.reservedCoins < cost) return showDiffHint(control_->find(kShortageHint));

    game.prevPropSelection[prop_.propId] = chosen;
    // The blaster stands for two boosters, of which the start of the level keeps one.
    if (prop_.propId == PropId::StartLine) game.prevPropSelection[PropId::StartWrap] = chosen;
    // Adds the new share and takes off the old one. From a total of 300, choosing at 250 gives
    // 550, and clearing gives 550 + 0 - 250 = 300. The refreshes come after this, so that
    // listeners can read the new total.
    game.reservedCoins += cost - std::exchange(reservedCoins_, cost);

    showState();
    refresh::fire(refresh::kReservedCoinsOnLevelStart);
    refresh::fire(refresh::kReservedCoinsOnMap);
}

void PrevPropItem::showState() {
    const int owned = UserManager::instance().getUserPropNumber(prop_.stockId);
    const bool chosen = isChosen();
    control_->showElement(kChosenMark, chosen);
    control_->showElement(kStockBadge, !chosen && owned > 0);
    control_->showElement(kPriceBadge, !chosen && owned <= 0);
    control_->setLabel(kStockLabel, owned);
    control_->setLabel(kPriceLabel, prop_.price);
}
