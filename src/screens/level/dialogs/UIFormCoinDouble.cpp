/*
 * Shows an amount and its double, 50 and 100 for instance, and sends the request for a video.
 */
#include "screens/level/dialogs/UIFormCoinDouble.h"

#include "common/RefreshEvents.h"
#include "forms/HostRequests.h"

namespace zun {
namespace {

constexpr auto kAmountLabel = "tb3";
constexpr auto kDoubledLabel = "tb4";
constexpr auto kDeclineButton = "bt1";
constexpr auto kVideoButton = "bt2";

}  // namespace

void UIFormCoinDouble::initWithCoin(int coins) {
    setLabel(kAmountLabel, coins);
    setLabel(kDoubledLabel, 2 * coins);
    onTap(kDeclineButton, [this] {
        setTouchEnable(false);
        exitDelegate.clear();
    });
    onTap(kVideoButton, [] { hostRequest::video(VideoType::DoubleCoins); });
    // The tap on the video button only sends the request; the form stays open until this refresh
    // arrives.
    onRefresh(refresh::kDoubleCoinsVideo, [this] { runOutAction(); });
}

}  // namespace zun
