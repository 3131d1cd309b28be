/*
 * Builds a booster's button from a layout and shows either its lock or its picture with badges.
 * The lock is decided once, from the top level at construction, while the count is redrawn on each
 * kProp refresh. A tap is only passed on to the callback that the bar has set.
 */
#include "screens/level/boosters/PropItem.h"

#include "common/RefreshEvents.h"
#include "common/tables/RDPropData.h"
#include "component/animation/AniPlayer.h"
#include "player/profile/UserManager.h"
#include "widgets/LayoutPart.h"

namespace {

constexpr auto kLayout = "battleui";
constexpr auto kControl = "or15";
constexpr auto kIcon = "or13";
constexpr auto kLock = "or43";
constexpr auto kBadges = "or45";
constexpr auto kCountBadge = "or48";
constexpr auto kCountLabel = "tb7";
constexpr auto kEmptyBadge = "or49";
constexpr auto kFinger = "or47";
constexpr auto kButton = "bt3";
/// With its place in the bar, what tutorials and scripts call a booster's button.
constexpr auto kButtonNamePrefix = "booster_";

/// The boosters' pictures are drawn for the shop, and are a little too large for a button.
constexpr float kPictureScale = 0.84f;

engine::Node* createPicture(const cc::AnimationID& animation) {
    auto* picture = cc::AniPlayer::create(animation);
    if (picture) picture->setScale(kPictureScale);
    return picture;
}

}  // namespace

// Keeps a reference to the booster, not a copy, so the table row must outlive the button.
PropItem::PropItem(const zun::Prop& prop)
    : prop_(prop),
      control_(addLayoutPart(*this, kLayout, kControl)),
      isLocked_(UserManager::instance().topLevel() < prop.unlockLevel) {
    control_.addToElement(kIcon, createPicture(prop.icon));
    control_.addToElement(kLock, createPicture(prop.lockIcon));
    control_.showElement(kLock, isLocked_);
    control_.showElement(kIcon, !isLocked_);
    control_.showElement(kBadges, !isLocked_);
    if (auto* button = control_.find(kButton)) button->setName(kButtonNamePrefix + std::to_string(prop.sortOrder));
    control_.onTap(kButton, [this] {
        if (onUse_ && !isLocked_) onUse_(prop_, UsePropsType::Owned);
    });
    control_.onRefresh(refresh::kProp, [this] { showCount(); });
    // Brings in the first count through the handler registered just above. Other listeners to
    // kProp hear it too.
    refresh::fire(refresh::kProp);
}

// One badge replaces the other: a stock of 3 shows the count, a stock of 0 the empty sign.
void PropItem::showCount() {
    const int count = UserManager::instance().getUserPropNumber(prop_.stockId);
    control_.showElement(kCountBadge, count > 0);
    control_.showElement(kEmptyBadge, count <= 0);
    if (count > 0) control_.setLabel(kCountLabel, count);
}

// The lock's element gives the size even when it is hidden. Without one the width is 0, and the
// bar's row would be spaced by its gap alone.
engine::Size PropItem::getContentSize() const {
    const cc::UIBase* lock = control_.find(kLock);
    return lock ? lock->getContentSize() : engine::Size{};
}

engine::Vec2 PropItem::getWorldPos() const {
    const cc::UIBase* lock = control_.find(kLock);
    return (lock ? *lock : control_).convertToWorldSpace({0, 0});
}

void PropItem::setTouchEnable(bool enable) {
    if (auto* button = control_.find(kButton)) button->setEnableUserTouch(enable);
}

engine::Node* PropItem::badges() const {
    return control_.find(kBadges);
}

void PropItem::showFinger() {
    control_.showElement(kFinger);
}

void PropItem::hideFinger() {
    control_.hideElement(kFinger);
}
