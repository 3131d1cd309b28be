#pragma once

#include <memory>
#include <string>

#include "engine/render/Image.h"

struct SDL_Window;

namespace engine {

/// SDL's video system, one of its windows, and an OpenGL ES 2 context that is current on it.
class SdlContext {
public:
    enum class Kind { Desktop, Offscreen };

    /// Null, with one line in the log, if there is no display or no GL.
    static std::unique_ptr<SdlContext> open(Kind kind, const std::string& title, PixelSize size);

    SdlContext() = default;
    SdlContext(const SdlContext&) = delete;
    SdlContext& operator=(const SdlContext&) = delete;
    ~SdlContext();

    SDL_Window* window() const { return window_; }

private:
    bool startVideo(Kind kind);
    bool createWindow(Kind kind, const std::string& title, PixelSize size);

    bool videoStarted_ = false;
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
};

}  // namespace engine
