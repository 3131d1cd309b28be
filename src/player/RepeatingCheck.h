#pragma once

#include <functional>
#include <string_view>

/// A manager's timer. It runs in every scene, and ends with its owner.
class RepeatingCheck {
public:
    RepeatingCheck() = default;
    RepeatingCheck(const RepeatingCheck&) = delete;
    RepeatingCheck& operator=(const RepeatingCheck&) = delete;
    ~RepeatingCheck();

    /// Starting a key again keeps a single timer.
    void start(std::string_view key, float interval, std::function<void()> check);
};
