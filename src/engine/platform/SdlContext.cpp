#include "engine/platform/SdlContext.h"

#include <SDL.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "engine/base/Log.h"
#include "engine/platform/LeakChecks.h"

namespace engine {
namespace {

constexpr int kChannelBits = 8;
constexpr int kStencilBits = 8;
constexpr auto kNoDisplay =
    "There is no display to open a window on: start the game under Xvfb (sudo apt-get install xvfb, then "
    "xvfb-run -a ./run), or with SDL_VIDEODRIVER=offscreen";
/// Leaves room for the title bar.
constexpr float kMostOfDesktop = 0.94f;

/// Left to itself, SDL would try every driver and settle for one that shows nothing.
std::string desktopDrivers() {
    if (const char* chosen = SDL_getenv("SDL_VIDEODRIVER")) return chosen;
    const bool x11 = SDL_getenv("DISPLAY") != nullptr;
    if (SDL_getenv("WAYLAND_DISPLAY")) return x11 ? "x11,wayland" : "wayland";
    return x11 ? "x11" : "";
}

PixelSize shrunkToDesktop(PixelSize size) {
    SDL_Rect desktop{};
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return size;
    if (size.width <= desktop.w && size.height <= desktop.h) return size;
    return size.fittedInto({desktop.w, static_cast<int>(static_cast<float>(desktop.h) * kMostOfDesktop)});
}

/// Where blocks of this size or more are mapped on their own, and so given back as soon as they are freed.
constexpr int kLargeBlockBytes = 256 * 1024;

/// Pictures are decoded into blocks of megabytes that live only until the driver has copied them. Once such a block is
/// freed, glibc raises the size from which it maps blocks on their own, and later ones come from the heap, whose
/// space it keeps: the game drawn in a window held some 17 MB more after its first level.
void giveBackLargeBlocks() {
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes);
#endif
}

}  // namespace

std::unique_ptr<SdlContext> SdlContext::open(Kind kind, const std::string& title, PixelSize size) {
    giveBackLargeBlocks();
    auto context = std::make_unique<SdlContext>();
    if (!context->startVideo(kind)) {
        logError(kNoDisplay);
        return nullptr;
    }
    if (!context->createWindow(kind, title, size)) {
        logError("OpenGL ES 2 is not available: {}", SDL_GetError());
        return nullptr;
    }
    return context;
}

SdlContext::~SdlContext() {
    keepDriversForLeakCheck();
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool SdlContext::startVideo(Kind kind) {
    const bool offscreen = kind == Kind::Offscreen;
    const std::string drivers = offscreen ? "offscreen" : desktopDrivers();
    if (drivers.empty()) return false;
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, drivers.c_str(), SDL_HINT_OVERRIDE);
    // SDL would turn SIGINT and SIGTERM into a request to quit, which looks the same as the window's close. The game
    // answers the system's signals itself (Signals.h): only a player asks the window to close.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    videoStarted_ = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    return videoStarted_;
}

bool SdlContext::createWindow(Kind kind, const std::string& title, PixelSize size) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, kChannelBits);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, kStencilBits);

    const bool desktop = kind == Kind::Desktop;
    if (desktop) size = shrunkToDesktop(size);
    const Uint32 flags = desktop ? SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI : SDL_WINDOW_HIDDEN;
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width, size.height,
                               SDL_WINDOW_OPENGL | flags);
    if (window_) context_ = SDL_GL_CreateContext(window_);
    return context_ != nullptr;
}

}  // namespace engine
