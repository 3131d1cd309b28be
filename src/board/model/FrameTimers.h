#pragma once

#include <functional>
#include <vector>

inline constexpr int kFramesPerSecond = 60;

/// The delays of the board, counted in its own frames: they pause with it, end with it, and run the same drawn or not.
class FrameTimers {
public:
    /// Runs `action` once, at the start of the frame that lies so many seconds ahead.
    void after(float seconds, std::function<void()> action);
    void tick();

private:
    struct Timer {
        int framesLeft;
        std::function<void()> action;
    };

    std::vector<Timer> timers_;
};
