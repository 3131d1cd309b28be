#pragma once

#include <functional>

#include "host/PayType.h"
#include "host/VideoType.h"

/// What dialogs ask of the host. A request leaves on the next tick, when the touch that caused it is over; the result
/// comes back as a refresh event, and only if it is a success.
namespace hostRequest {

/// Runs `hold`, which keeps what the purchase is for, and asks the store. While progress can't be saved, what the store
/// was paid for would be lost: nothing is held or asked, and the player is told why. A tap once it can be saved asks.
void purchase(PayType payId, const std::function<void()>& hold = {});

bool isVideoReady();
/// Also counts the showing in the profile.
void video(VideoType reward);

}  // namespace hostRequest
