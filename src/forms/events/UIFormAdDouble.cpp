#include "forms/events/UIFormAdDouble.h"

#include "common/RefreshEvents.h"
#include "component/ui/UIManager.h"
#include "forms/HostRequests.h"
#include "forms/rewards/UIFormItemTip.h"
#include "player/profile/UserManager.h"

namespace zun {
namespace {

constexpr auto kVideoButton = "bt2";

}  // namespace

UIFormAdDouble::UIFormAdDouble(cc::CustomControlCreateFuncParameters&& parameters) {
    initWith(std::move(parameters));
    if (!find(kVideoButton)) return;
    onTap(kVideoButton, [] { hostRequest::video(VideoType::DoubleSignIn); });
    onRefresh(refresh::kSignInVideo, [this] { grantAgain(); });
}

void UIFormAdDouble::grantAgain() {
    // The result of a second video may come while the form is closing.
    if (isGranted_) return;
    // The video has been watched, so the rewards are due even if they can't be shown.
    if (auto* tip = cc::popUp<UIFormItemTip>(UIFormItemTip::kName))
        tip->initWithItemEx(rewards_, TipFlag::DoubledSignIn);
    isGranted_ = true;
    runOutAction();
    UserManager::instance().addItems(goodsOf(rewards_));
}

}  // namespace zun
