/*
 * Sleeps until a tick is due, polls the window, and then does one thing per pass: ends on a
 * signal, answers a close request, waits while minimised, or runs the due ticks. A signal is
 * looked at first, so it ends the run even when a close request is waiting too. `quit` sets the
 * flag that both the loop and a batch of ticks check.
 */
#include "engine/platform/MainLoop.h"

#include <thread>

#include "engine/base/Log.h"
#include "engine/platform/Signals.h"
#include "engine/platform/TickPacer.h"
#include "engine/platform/Window.h"
#include "engine/scene/Director.h"

namespace engine {

void MainLoop::run(Window& window) {
    using std::chrono::steady_clock;
    TickPacer pacer(steady_clock::now());
    while (!quitting_) {
        std::this_thread::sleep_until(pacer.nextTick());
        window.pollEvents();
        if (const int signal = signals::takeEndRequest()) {
            endOnSignal(signal);
        } else if (window.wasAskedToClose()) {
            answerCloseRequest(window);
        } else if (window.isMinimised()) {
            waitWhileMinimised(window);
            // Starting afresh drops the time spent minimised, which would otherwise come back as a
            // burst of catch-up ticks.
            pacer = TickPacer(steady_clock::now());
        } else {
            runTicks(pacer.takeDueTicks(steady_clock::now()), window);
        }
    }
}

void MainLoop::answerCloseRequest(Window& window) {
    if (!onAskedToClose) return quit();
    // Forgotten before the callback, since forgetting afterwards would lose a request that arrives
    // during it.
    window.forgetCloseRequest();
    onAskedToClose();
}

void MainLoop::endOnSignal(int signal) {
    logInfo("the game ends on {}", signals::nameOf(signal));
    quit();
}

void MainLoop::runTicks(int count, Window& window) {
    for (int left = count; left > 0 && !quitting_; --left) {
        // Of 3 due ticks the first two run undrawn, and the third is drawn and presented.
        const bool last = left == 1;
        Director::instance().tick(last ? Director::Draw::Yes : Director::Draw::No);
        if (last) window.present();
    }
}

void MainLoop::waitWhileMinimised(Window& window) const {
    if (onBackground) onBackground();
    // `endRequest` leaves the signal in place, so that `run` still finds it with `takeEndRequest`.
    while (window.isMinimised() && !window.wasAskedToClose() && !signals::endRequest()) {
        window.waitForEvents();
        window.pollEvents();
    }
    if (onForeground && !window.isMinimised()) onForeground();
}

}  // namespace engine
