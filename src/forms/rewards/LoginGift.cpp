/*
 * Tracks the gift with two user flags: the first login turns one off and the other on, and the
 * second stays on until `grant` runs as the reward pop-up's callback.
 */
#include "forms/rewards/LoginGift.h"

#include "component/ui/UIManager.h"
#include "forms/rewards/UIFormItemTip.h"
#include "player/profile/UserManager.h"

namespace zun {
namespace {

constexpr auto kNotice = "fb_gift";
constexpr Goods kGift{ItemType::Gems, 10};

void grant() {
    auto& user = UserManager::instance();
    if (!user.extendRef().isPresentCoinNext_FB) return;
    // Cleared along with the grant, so a second call adds nothing.
    user.setIsPresentCoinNext_FB(false);
    user.addItem(kGift.id, kGift.count);
}

}  // namespace

void earnLoginGift() {
    auto& user = UserManager::instance();
    if (!user.extendRef().isLoginInFBFirstTime) return;
    user.setIsLoginInFBFirstTime(false);
    user.setIsPresentCoinNext_FB(true);
}

void showLoginGift(std::function<void()> onHandedOver) {
    const auto handOver = [onHandedOver = std::move(onHandedOver)] {
        UIFormItemTip::show(kGift, grant);
        if (onHandedOver) onHandedOver();
    };
    cc::UIBase* notice = cc::popUp(kNotice);
    // Without the notice there is no exit to wait for, so the reward comes at once.
    if (!notice) return handOver();
    notice->setOnExitCallback(handOver);
}

}  // namespace zun
