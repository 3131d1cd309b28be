#pragma once

#include "host/PayType.h"
#include "host/VideoType.h"

/// What dialogs ask of the host. A request leaves on the next tick, when the touch that caused it is over; the result
/// comes back as a refresh event, and only if it is a success.
namespace hostRequest {

void purchase(PayType payId);

bool isVideoReady();
/// Also counts the showing in the profile.
void video(VideoType reward);

}  // namespace hostRequest
