/*
 * Computes easing curves and looks them up by name. Each family supplies just its ease-in;
 * applyEase mirrors it for the out form and joins two halves for in-out, with RateOut as the
 * exception. The order of kFamilies and Direction has to match the Ease enum, since applyEase and
 * easeNamed both work by position.
 */
#include "engine/actions/Ease.h"

#include <array>
#include <cmath>
#include <string>

#include "engine/base/Geometry.h"

namespace engine {
namespace {

constexpr float kDefaultRate = 2;
constexpr float kDefaultPeriod = 0.3f;
/// Overshoots by a tenth.
constexpr float kBackPull = 1.70158f;

using Parameter = std::optional<float>;

template <int Power>
float powerIn(float t, Parameter) {
    return static_cast<float>(std::pow(t, Power));
}

float sineIn(float t, Parameter) {
    return 1 - std::cos(t * kPi / 2);
}

float expoIn(float t, Parameter) {
    return std::exp2(10 * (t - 1));
}

float circleIn(float t, Parameter) {
    return 1 - std::sqrt(std::fmax(0.f, 1 - t * t));
}

float backIn(float t, Parameter) {
    return t * t * ((kBackPull + 1) * t - kBackPull);
}

float elasticIn(float t, Parameter period) {
    // An absent, zero or negative period falls back to the default, which keeps the divisor above
    // zero.
    const float wavelength = period.value_or(0) > 0 ? *period : kDefaultPeriod;
    return expoIn(t, {}) * std::cos((t - 1) * 2 * kPi / wavelength);
}

/// A ball's fall and three bounces, played backwards. Each bounce lasts half as long as the one before.
float bounceIn(float t, Parameter) {
    constexpr float kFallsInAll = 2.75f;
    const float time = (1 - t) * kFallsInAll;
    float apex = 0;
    float halfWidth = 1;
    // Moves on to the parabola that `time` falls in. At t = 0.5, time is 1.375, past the first
    // one's end at 1, so apex becomes 1.5 and halfWidth 0.5, giving 0.25 - 0.0156, about 0.234.
    while (time > apex + halfWidth && halfWidth > 0.125f) {
        apex += halfWidth * 1.5f;
        halfWidth /= 2;
    }
    return halfWidth * halfWidth - (time - apex) * (time - apex);
}

float rateIn(float t, Parameter rate) {
    // A negative t raised to a fractional rate would be NaN, so it counts as 0.
    return std::pow(std::fmax(0.f, t), rate.value_or(kDefaultRate));
}

struct Family {
    std::string_view name;
    float (*in)(float, Parameter);
};

// In the order of the enum.
constexpr std::array<Family, 11> kFamilies{{
    {"sine", sineIn},
    {"quad", powerIn<2>},
    {"cubic", powerIn<3>},
    {"quart", powerIn<4>},
    {"quint", powerIn<5>},
    {"expo", expoIn},
    {"circle", circleIn},
    {"back", backIn},
    {"elastic", elasticIn},
    {"bounce", bounceIn},
    {"rate", rateIn},
}};

enum Direction { kIn, kOut, kInOut, kDirections };
constexpr std::array<std::string_view, kDirections> kSuffixes{"_in", "_out", "_in_out"};
constexpr int kFirstEase = static_cast<int>(Ease::SineIn);

float rateOut(float t, float rate) {
    if (rate == 0) return t < 1 ? 0 : 1;
    return rateIn(t, 1 / rate);
}

}  // namespace

float applyEase(Ease ease, float t, std::optional<float> parameter) {
    // The ends are returned as they are because some curves miss them: expoIn(0) is 2^-10, not 0.
    if (ease == Ease::Linear || t == 0 || t == 1) return t;
    if (ease == Ease::RateOut) return rateOut(t, parameter.value_or(kDefaultRate));

    const int index = static_cast<int>(ease) - kFirstEase;
    // QuadOut is 5 in the enum, so index is 4: 4 / 3 = 1 picks quad and 4 % 3 = 1 picks out. At t
    // = 0.5 that gives 1 - 0.25 = 0.75.
    const auto in = kFamilies[index / kDirections].in;
    switch (index % kDirections) {
        case kIn: return in(t, parameter);
        case kOut: return 1 - in(1 - t, parameter);
        default: return t < 0.5f ? in(2 * t, parameter) / 2 : 1 - in(2 - 2 * t, parameter) / 2;
    }
}

std::optional<Ease> easeNamed(std::string_view name) {
    if (name == "linear") return Ease::Linear;
    int index = kFirstEase;
    for (const Family& family : kFamilies) {
        for (std::string_view suffix : kSuffixes) {
            if (name == std::string(family.name).append(suffix)) return static_cast<Ease>(index);
            ++index;
        }
    }
    return std::nullopt;
}

}  // namespace engine
