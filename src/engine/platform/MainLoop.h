#pragma once

#include <functional>

#include "engine/base/Service.h"

namespace engine {

class Window;

/// Runs the Director in real time. A slow display is shown fewer frames, never a slower game; while the window is
/// minimised nothing ticks.
class MainLoop : public Service<MainLoop> {
public:
    /// Returns when the window is closed, the process is told to end, or `quit` is called.
    void run(Window& window);

    /// Ends `run` after this tick. Whoever ticks the Director by hand can ask whether the game wants to end.
    void quit() { quitting_ = true; }
    bool isQuitting() const { return quitting_; }

    /// Called when the window is minimised, and when it is back.
    std::function<void()> onBackground;
    std::function<void()> onForeground;

private:
    void runTicks(int count, Window& window);
    void waitWhileMinimised(Window& window) const;

    bool quitting_ = false;
};

}  // namespace engine
