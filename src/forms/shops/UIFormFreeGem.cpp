/*
 * Asks the host for a video on a tap, and grants the gems when the video's refresh event arrives.
 */
#include "forms/shops/UIFormFreeGem.h"

#include "common/RefreshEvents.h"
#include "engine/base/Random.h"
#include "forms/HostRequests.h"
#include "forms/rewards/UIFormItemTip.h"
#include "player/profile/UserManager.h"

namespace zun {
namespace {

constexpr auto kVideoButton = "bt2";

constexpr int kFewestGems = 1;
constexpr int kMostGems = 2;

}  // namespace

UIFormFreeGem::UIFormFreeGem(cc::CustomControlCreateFuncParameters&& parameters) {
    initWith(std::move(parameters));
    // Without the button nothing is hooked up, so the event grants nothing here either.
    if (!find(kVideoButton)) return;
    onTap(kVideoButton, [] { hostRequest::video(VideoType::FreeGems); });
    onRefresh(refresh::kFreeGemsVideo, [this] { grantGems(); });
}

void UIFormFreeGem::grantGems() {
    // Drawn once, so the pop-up shows the very amount that is granted.
    const Goods reward{ItemType::Gems, engine::Random::outcomes().between(kFewestGems, kMostGems)};
    // No callback is passed: the gems are added below without waiting for Collect, and a grant
    // there would double them.
    UIFormItemTip::show(reward);
    runOutAction();

    auto& user = UserManager::instance();
    user.addItem(reward.id, reward.count);
    user.setShopCount(1);
}

}  // namespace zun
