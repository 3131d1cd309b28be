#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <numbers>
#include <vector>

/// Samples, and the small parts that the synthesiser is made of.
namespace pack {

constexpr int kSampleRate = 44100;
constexpr double kTurn = 2 * std::numbers::pi;

using Samples = std::vector<float>;

struct Stereo {
    Samples left, right;

    std::size_t size() const { return left.size(); }
    void resize(std::size_t size) {
        left.resize(size);
        right.resize(size);
    }
};

inline std::size_t samplesIn(double seconds) {
    return static_cast<std::size_t>(std::llround(seconds * kSampleRate));
}

inline double gainOf(double decibels) {
    return std::pow(10.0, decibels / 20);
}

/// What is left after `elapsed` of something that dies away (by 60 dB) in `time`. A time of 0 means it never does.
inline double fade(double elapsed, double time) {
    return time > 0 ? gainOf(-60 * elapsed / time) : 1;
}

/// White noise from -1 to 1, the same on every run.
class Noise {
public:
    explicit Noise(std::uint32_t seed = 1) : state_(seed * 2654435761u | 1) {}

    double next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return state_ / 2147483648.0 - 1;
    }

private:
    std::uint32_t state_;
};

/// A state-variable filter in Simper's form, which stays stable while it is being retuned.
class Filter {
public:
    struct Bands {
        double low, band, high;
    };

    void tune(double hertz, double resonance) {
        slope_ = std::tan(std::numbers::pi * std::fmin(hertz / kSampleRate, 0.45));
        damping_ = 1 / resonance;
        scale_ = 1 / (1 + slope_ * (slope_ + damping_));
    }

    Bands next(double input) {
        const double band = scale_ * (bandState_ + slope_ * (input - lowState_));
        const double low = lowState_ + slope_ * band;
        bandState_ = 2 * band - bandState_;
        lowState_ = 2 * low - lowState_;
        return {low, damping_ * band, input - damping_ * band - low};
    }

private:
    double slope_ = 0, damping_ = 1, scale_ = 1;
    double bandState_ = 0, lowState_ = 0;
};

class DelayLine {
public:
    explicit DelayLine(std::size_t length) : samples_(length) {}

    float oldest() const { return samples_[position_]; }
    void push(float sample) {
        samples_[position_] = sample;
        if (++position_ == samples_.size()) position_ = 0;
    }

private:
    Samples samples_;
    std::size_t position_ = 0;
};

}  // namespace pack
