#pragma once

#include <functional>

#include "engine/base/Service.h"

namespace engine {

class Window;

/// Runs the Director in real time. A slow display is shown fewer frames, never a slower game; while the window is
/// minimised nothing ticks.
class MainLoop : public Service<MainLoop> {
public:
    /// Returns when the window is closed (see `onAskedToClose`), `quit` is called, or the system tells the process to
    /// end by SIGTERM, SIGINT or SIGHUP, once the program listens for those (`signals::listenForEnd`, which a program
    /// calls once, before its start, since a second call would undo what the first signal did). Nobody is there to
    /// answer a signal, so it ends the run whatever the game shows.
    void run(Window& window);

    /// Ends `run` after this tick. Whoever ticks the Director by hand can ask whether the game wants to end.
    void quit() { quitting_ = true; }
    bool isQuitting() const { return quitting_; }

    /// Called when the window is minimised, and when it is back.
    std::function<void()> onBackground;
    std::function<void()> onForeground;
    /// Called when the player asks the window to close, in place of ending `run`: the game may ask the player first,
    /// and calls `quit` to leave. A request that comes while one is being answered is a new one.
    std::function<void()> onAskedToClose;

private:
    void answerCloseRequest(Window& window);
    void endOnSignal(int signal);
    void runTicks(int count, Window& window);
    void waitWhileMinimised(Window& window) const;

    bool quitting_ = false;
};

}  // namespace engine
