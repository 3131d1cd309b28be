#include "engine/platform/Signals.h"

#include <atomic>
#include <csignal>

namespace engine::signals {
namespace {

constexpr int kEndSignals[] = {SIGTERM, SIGINT, SIGHUP};

std::atomic<int> requested{0};
static_assert(std::atomic<int>::is_always_lock_free, "a signal handler may only touch a lock-free atomic");

/// The first signal is the one that is told.
void noteEnd(int signal) {
    int none = 0;
    requested.compare_exchange_strong(none, signal);
}

/// Whoever started the process may have meant it to be deaf to the signal, as nohup is to SIGHUP, or a shell's
/// background job to SIGINT.
bool isIgnored(int signal) {
    struct sigaction current {};
    return sigaction(signal, nullptr, &current) == 0 && current.sa_handler == SIG_IGN;
}

}  // namespace

void listenForEnd() {
    struct sigaction action {};
    action.sa_handler = noteEnd;
    sigemptyset(&action.sa_mask);
    // A save that the signal interrupts goes on. The handler gives way to the system's own after its first signal, so
    // that a game whose shutdown stalls still ends at the second.
    action.sa_flags = SA_RESTART | SA_RESETHAND;
    for (const int signal : kEndSignals) {
        if (!isIgnored(signal)) sigaction(signal, &action, nullptr);
    }
}

int endRequest() {
    return requested.load();
}

int takeEndRequest() {
    return requested.exchange(0);
}

const char* nameOf(int signal) {
    switch (signal) {
        case SIGTERM: return "SIGTERM";
        case SIGINT: return "SIGINT";
        case SIGHUP: return "SIGHUP";
        default: return "a signal";
    }
}

void failWritesPastTheSizeLimit() {
    std::signal(SIGXFSZ, SIG_IGN);
}

}  // namespace engine::signals
