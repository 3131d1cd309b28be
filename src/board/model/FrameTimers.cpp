#include "board/model/FrameTimers.h"

#include <cmath>

void FrameTimers::after(float seconds, std::function<void()> action) {
    timers_.push_back({static_cast<int>(std::lround(seconds * kFramesPerSecond)), std::move(action)});
}

void FrameTimers::tick() {
    // An action may set another timer, so the due ones leave the list before any of them runs.
    std::vector<std::function<void()>> due;
    for (Timer& timer : timers_) {
        if (--timer.framesLeft <= 0) due.push_back(std::move(timer.action));
    }
    std::erase_if(timers_, [](const Timer& timer) { return timer.framesLeft <= 0; });
    for (const auto& action : due) action();
}
