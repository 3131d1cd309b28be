#include "pack/sounds/Reverb.h"

#include <algorithm>
#include <array>

namespace pack {
namespace {

// Lengths in samples. They are primes, so that no two echoes keep falling together.
constexpr std::array<std::size_t, 4> kDiffuserLengths = {211, 149, 563, 409};
constexpr std::array<std::size_t, 8> kWallLengths = {1123, 1327, 1559, 1801, 2053, 2381, 2741, 3163};

constexpr float kDiffusion = 0.65f;
/// The share of the highs that a wall gives back.
constexpr float kHardness = 0.6f;
constexpr float kOutputGain = 0.2f;
/// Bass only muddies a room.
constexpr double kLowestHertz = 180;

/// A feedback delay network: the input is smeared by all-passes, then thrown about between eight delays.
class Room {
public:
    explicit Room(double seconds) {
        bassCut_.tune(kLowestHertz, std::numbers::sqrt2 / 2);
        for (const auto length : kDiffuserLengths) diffusers_.emplace_back(length);
        for (const auto length : kWallLengths) {
            walls_.push_back(
                {DelayLine(length), static_cast<float>(fade(static_cast<double>(length) / kSampleRate, seconds))});
        }
    }

    void addNext(float input, float& left, float& right) {
        const float diffused = diffuse(static_cast<float>(bassCut_.next(input).high));
        float sum = 0;
        for (auto& wall : walls_) {
            wall.reflection += kHardness * (wall.gain * wall.delay.oldest() - wall.reflection);
            sum += wall.reflection;
        }
        // Householder's matrix: every wall feeds every other, and no energy is gained or lost.
        const float shared = 2 * sum / kWallLengths.size();
        for (std::size_t i = 0; i < walls_.size(); ++i) {
            auto& wall = walls_[i];
            wall.delay.push(diffused + wall.reflection - shared);
            (i % 2 ? right : left) += (i / 2 % 2 ? -kOutputGain : kOutputGain) * wall.reflection;
        }
    }

private:
    struct Wall {
        DelayLine delay;
        float gain;
        float reflection = 0;
    };

    float diffuse(float sample) {
        for (auto& diffuser : diffusers_) {
            const float delayed = diffuser.oldest();
            const float fed = sample + kDiffusion * delayed;
            diffuser.push(fed);
            sample = delayed - kDiffusion * fed;
        }
        return sample;
    }

    Filter bassCut_;
    std::vector<DelayLine> diffusers_;
    std::vector<Wall> walls_;
};

}  // namespace

void addReverb(Stereo& mix, const Samples& input, double seconds) {
    // A faint hiss keeps a long silence from decaying into denormal numbers, which are very slow.
    constexpr double kHiss = 1e-12;
    Noise noise;
    Room room(seconds);
    mix.resize(std::max(mix.size(), input.size() + samplesIn(seconds)));
    for (std::size_t i = 0; i < mix.size(); ++i) {
        const float sample = i < input.size() ? input[i] : 0;
        room.addNext(sample + static_cast<float>(kHiss * noise.next()), mix.left[i], mix.right[i]);
    }
}

}  // namespace pack
