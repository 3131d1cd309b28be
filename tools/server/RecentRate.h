#pragma once

#include <algorithm>
#include <chrono>
#include <cstddef>

namespace server {

/// The bytes a second that something has moved over about its last second: what came in the span of a second that
/// runs now, and the share of the span before it that is still within a second of now; over its life, while that is
/// shorter. It keeps two counts, however many bytes come and however often.
class RecentRate {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr Clock::duration kSpan = std::chrono::seconds(1);

    explicit RecentRate(Clock::time_point start) : start_(start), spanStart_(start) {}

    void add(std::size_t bytes, Clock::time_point now) {
        roll(now);
        current_ += static_cast<double>(bytes);
    }

    double bytesPerSecond(Clock::time_point now) {
        roll(now);
        const double pastShare = 1.0 - std::chrono::duration<double>(now - spanStart_) / kSpan;
        const Clock::duration counted = std::clamp(now - start_, kShortestLife, kSpan);
        return (previous_ * pastShare + current_) / std::chrono::duration<double>(counted).count();
    }

private:
    /// So that what comes at the very start is not divided by nothing.
    static constexpr Clock::duration kShortestLife = std::chrono::milliseconds(1);

    void roll(Clock::time_point now) {
        if (now < spanStart_ + kSpan) return;
        const auto spans = (now - spanStart_) / kSpan;
        previous_ = spans == 1 ? current_ : 0.0;
        current_ = 0.0;
        spanStart_ += spans * kSpan;
    }

    Clock::time_point start_;
    Clock::time_point spanStart_;
    double previous_ = 0.0;
    double current_ = 0.0;
};

}  // namespace server
