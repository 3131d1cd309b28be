#include "forms/shops/UIFormFreeLife.h"

#include "common/RefreshEvents.h"
#include "forms/HostRequests.h"

namespace zun {
namespace {

constexpr auto kCloseButton = "bt1";
constexpr auto kVideoButton = "bt2";

}  // namespace

UIFormFreeLife::UIFormFreeLife(cc::CustomControlCreateFuncParameters&& parameters) {
    initWith(std::move(parameters));
    // Whoever waits for this form to close waits for the lives.
    onTap(kCloseButton, [this] { exitDelegate.clear(); });
    onTap(kVideoButton, [] { hostRequest::video(VideoType::UnlimitedLives); });
    onRefresh(refresh::kUnlimitedLivesVideo, [this] { runOutAction(); });
}

}  // namespace zun
