#pragma once

#include <memory>
#include <string>

#include "engine/base/Geometry.h"
#include "engine/render/Screen.h"

union SDL_Event;
struct SDL_MouseButtonEvent;
struct SDL_WindowEvent;

namespace engine {

class SdlContext;

/// The desktop window; MainLoop runs it. The left mouse button is a finger and Escape is the back key.
///
/// The Viewport's frame keeps the size that the window was opened with. Whatever size and pixel density the window then
/// has, the visible area is drawn as large as fits, at full sharpness, and the rest of the window is bars.
class Window : public Screen {
public:
    /// Opens the window, sets the Viewport's frame and hands the window to the Renderer, which closes it when the
    /// engine shuts down. Null, with one line in the log, if there is no display or no GL.
    static Window* open(const std::string& title, PixelSize frame);
    /// Whether a window opened now would be on a display that a player sees: not where there is none, nor under the
    /// offscreen or dummy driver that tests and scripts choose.
    static bool wouldBeSeen();

    explicit Window(std::unique_ptr<SdlContext> context);
    ~Window() override;

    void setIcon(const Image& icon);

    /// Queues the input that has arrived with the EventDispatcher.
    void pollEvents();
    /// Sleeps until there is something to poll, or for a moment.
    void waitForEvents();
    /// Shows the frame that has been drawn.
    void present();

    bool isMinimised() const { return minimised_; }
    /// By the window manager, as its close button does. The system's signals are not this: see Signals.h.
    bool wasAskedToClose() const { return askedToClose_; }
    /// The request has been answered by staying open.
    void forgetCloseRequest() { askedToClose_ = false; }

    RenderTarget target() override;
    RenderTarget surface() override;
    bool isRealTime() const override { return true; }

private:
    void handle(const SDL_Event& event);
    void handleButton(const SDL_MouseButtonEvent& event);
    void handleWindowChange(const SDL_WindowEvent& event);
    PixelSize drawableSize() const;
    Vec2 toFrame(int x, int y) const;

    std::unique_ptr<SdlContext> context_;
    Vec2 pointer_{0, 0};
    bool touching_ = false;
    bool minimised_ = false;
    bool askedToClose_ = false;
};

}  // namespace engine
