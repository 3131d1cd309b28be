#pragma once

#include <optional>
#include <string_view>

namespace engine {

/// The shape of a change. Each family comes as in, out and in-out, in that order.
// clang-format off
enum class Ease {
    Linear,
    SineIn, SineOut, SineInOut,
    QuadIn, QuadOut, QuadInOut,
    CubicIn, CubicOut, CubicInOut,
    QuartIn, QuartOut, QuartInOut,
    QuintIn, QuintOut, QuintInOut,
    ExpoIn, ExpoOut, ExpoInOut,
    CircleIn, CircleOut, CircleInOut,
    BackIn, BackOut, BackInOut,
    ElasticIn, ElasticOut, ElasticInOut,
    BounceIn, BounceOut, BounceInOut,
    RateIn, RateOut, RateInOut,
};
// clang-format on

/// Maps progress 0..1 to eased progress, which back and elastic eases carry outside 0..1.
/// `parameter` is the rate of the rate eases (2 if absent) and the period of the elastic ones (0.3).
/// Rate-in is t^rate and rate-out t^(1/rate), so that rate-out 0 stays put and then jumps.
float applyEase(Ease ease, float progress, std::optional<float> parameter = {});

/// "linear", "sine_in", "back_out", "bounce_in_out" and so on.
std::optional<Ease> easeNamed(std::string_view name);

}  // namespace engine
