#include "engine/audio/sdl/AlsaLog.h"

#include <dlfcn.h>

#include <cstdarg>
#include <cstdio>

#include "engine/base/Log.h"

namespace engine {
namespace {

/// The library as SDL loads it, and ALSA's entry for its messages, in the form that its header gives them.
constexpr auto kAlsaLibrary = "libasound.so.2";
constexpr auto kSetHandler = "snd_lib_error_set_handler";
using ErrorHandler = void (*)(const char* file, int line, const char* function, int error, const char* format, ...);
using SetHandler = int (*)(ErrorHandler);

/// Longer messages are cut; no ALSA message comes near it.
constexpr int kMessageLength = 512;

void logAlsaMessage(const char* /*file*/, int /*line*/, const char* function, int /*error*/, const char* format, ...) {
    char message[kMessageLength];
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(message, sizeof message, format, arguments);
    va_end(arguments);
    logDebug("ALSA, in {}: {}", function ? function : "?", message);
}

}  // namespace

void sendAlsaMessagesToLog() {
    void* alsa = dlopen(kAlsaLibrary, RTLD_NOW | RTLD_NOLOAD);
    if (!alsa) return;
    // ALSA calls the handler on whichever thread meets the trouble, and that is also SDL's hotplug thread, which looks
    // for devices while the game plays. That is safe: the handler formats into its own stack buffer, the log writes
    // each line, and calls each sink, under its own lock, and every sink we install passes debug lines over.
    if (auto* setHandler = reinterpret_cast<SetHandler>(dlsym(alsa, kSetHandler))) setHandler(logAlsaMessage);
    // Only our own reference: SDL keeps the library loaded, and the handler with it, until the subsystem ends.
    dlclose(alsa);
}

}  // namespace engine
