/*
 * Turns SDL's events into the engine's touches, keys, wheel and text, and tells the Renderer where
 * in the window to draw. Polling passes each event to `handle`, which queues input with the
 * EventDispatcher or sets the flags that MainLoop reads afterwards. `visibleAreaWithin` places the
 * picture both for drawing, in pixels, and for the mouse, in points, so that a touch lands on what
 * is shown under it.
 */
#include "engine/platform/Window.h"

#include <SDL.h>

#include <string_view>

#include "engine/input/EventDispatcher.h"
#include "engine/platform/SdlContext.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Viewport.h"

namespace engine {
namespace {

constexpr int kSmallestSide = 160;
constexpr int kIdleMilliseconds = 200;
constexpr std::string_view kOffscreenDriver = "offscreen";
constexpr std::string_view kDummyDriver = "dummy";

Key keyOf(SDL_Keycode code) {
    switch (code) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return Key::Back;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_DELETE: return Key::Delete;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Enter;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_HOME: return Key::Home;
        case SDLK_END: return Key::End;
        default: return Key::None;
    }
}

void queueKey(const SDL_KeyboardEvent& event) {
    const Key key = keyOf(event.keysym.sym);
    // A held back key counts once. The other keys let their repeats through, each as another
    // press.
    if (key == Key::None || (key == Key::Back && event.repeat)) return;
    EventDispatcher::instance().queueKey(event.state == SDL_PRESSED ? KeyPhase::Pressed : KeyPhase::Released, key);
}

/// Where the visible area is shown in a window of this size.
RenderTarget visibleAreaWithin(PixelSize window) {
    // A visible area of 1280 by 720 in a window of 640 by 480 is shown at 640 by 360, with bars 60
    // high above and below. The null texture stands for the window itself.
    const PixelSize shown = PixelSize::of(Viewport::instance().getVisiblePixels().size()).fittedInto(window);
    return {nullptr, (window.width - shown.width) / 2, (window.height - shown.height) / 2, shown};
}

}  // namespace

bool Window::wouldBeSeen() {
    const char* driver = SDL_getenv("SDL_VIDEODRIVER");
    // Only the environment is read, so this can be asked before SDL's video has started.
    const bool isUnseen = driver && (std::string_view(driver) == kOffscreenDriver || driver == kDummyDriver);
    return !isUnseen && (SDL_getenv("DISPLAY") || SDL_getenv("WAYLAND_DISPLAY"));
}

Window* Window::open(const std::string& title, PixelSize frame) {
    auto context = SdlContext::open(SdlContext::Kind::Desktop, title, frame);
    if (!context) return nullptr;
    // The frame takes the size that was asked for, not the window's, which may have been shrunk to
    // the desktop. It is set only once the context is open, so a failure leaves the Viewport as it
    // was.
    Viewport::instance().setFrameSize(frame.toSize());
    auto window = std::make_unique<Window>(std::move(context));
    // Taken before the move, after which the Renderer owns the window and this pointer only refers
    // to it.
    Window* opened = window.get();
    Renderer::instance().attach(std::move(window));
    return opened;
}

Window::Window(std::unique_ptr<SdlContext> context) : context_(std::move(context)) {
    SDL_SetWindowMinimumSize(context_->window(), kSmallestSide, kSmallestSide);
    // Asks for each swap to wait for the display's refresh. On a slow display more than one tick
    // is then due per frame, and MainLoop draws the last of them.
    SDL_GL_SetSwapInterval(1);
    SDL_StartTextInput();
}

Window::~Window() = default;

void Window::setIcon(const Image& icon) {
    constexpr int kPixelBytes = sizeof(Rgba);
    // SDL's surface borrows the pixels instead of copying them, so this copy must outlive the
    // surface. The window keeps its own copy of the icon, which is why the surface can be freed at
    // once.
    Image pixels = icon;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels.pixels().data(), icon.width(), icon.height(), 0,
                                                              icon.width() * kPixelBytes, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(context_->window(), surface);
    SDL_FreeSurface(surface);
}

void Window::pollEvents() {
    for (SDL_Event event; SDL_PollEvent(&event);) handle(event);
}

void Window::waitForEvents() {
    // With no event to fill in, SDL leaves what arrived in the queue for `pollEvents`. The timeout
    // matters for signals: they put nothing in SDL's queue, so a minimised game notices one when
    // this wait runs out.
    SDL_WaitEventTimeout(nullptr, kIdleMilliseconds);
}

void Window::present() {
    SDL_GL_SwapWindow(context_->window());
}

RenderTarget Window::target() {
    return visibleAreaWithin(drawableSize());
}

RenderTarget Window::surface() {
    return {nullptr, 0, 0, drawableSize()};
}

PixelSize Window::drawableSize() const {
    PixelSize pixels;
    SDL_GL_GetDrawableSize(context_->window(), &pixels.width, &pixels.height);
    return pixels;
}

void Window::handle(const SDL_Event& event) {
    EventDispatcher& dispatcher = EventDispatcher::instance();
    switch (event.type) {
        // Without SDL's signal handlers, only the close of its last window makes SDL quit, in the same poll as the
        // window's own event.
        case SDL_QUIT: askedToClose_ = true; break;
        case SDL_WINDOWEVENT: handleWindowChange(event.window); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: handleButton(event.button); break;
        case SDL_MOUSEMOTION:
            // Remembered even with no button down, because a wheel event is queued at this place.
            pointer_ = toFrame(event.motion.x, event.motion.y);
            if (touching_) dispatcher.queueTouch(TouchPhase::Moved, pointer_);
            break;
        case SDL_MOUSEWHEEL: dispatcher.queueWheel(pointer_, {event.wheel.preciseX, event.wheel.preciseY}); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: queueKey(event.key); break;
        case SDL_TEXTINPUT: dispatcher.queueText(event.text.text); break;
        default: break;
    }
}

void Window::handleButton(const SDL_MouseButtonEvent& event) {
    if (event.button != SDL_BUTTON_LEFT) return;
    pointer_ = toFrame(event.x, event.y);
    // A press on a bar would reach what waits just off the screen.
    const bool begins = event.state == SDL_PRESSED && Viewport::instance().showsPixel(pointer_);
    // A release ends the touch wherever it happens, even over a bar. A press on a bar begins
    // nothing, and its release is dropped as well.
    if (begins || touching_)
        EventDispatcher::instance().queueTouch(begins ? TouchPhase::Began : TouchPhase::Ended, pointer_);
    touching_ = begins;
}

void Window::handleWindowChange(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
            minimised_ = true;
            // Clearing the flag along with the cancel means that a release arriving later does not
            // end the touch a second time.
            if (std::exchange(touching_, false))
                EventDispatcher::instance().queueTouch(TouchPhase::Cancelled, pointer_);
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN: minimised_ = false; break;
        // A close may set this twice in one poll, here and by SDL_QUIT, and still counts as one
        // request until it is forgotten.
        case SDL_WINDOWEVENT_CLOSE: askedToClose_ = true; break;
        default: break;
    }
}

// The mouse is reported in the window's own points, which on a dense display are not pixels.
Vec2 Window::toFrame(int x, int y) const {
    PixelSize points;
    SDL_GetWindowSize(context_->window(), &points.width, &points.height);
    const RenderTarget shown = visibleAreaWithin(points);
    const Rect visible = Viewport::instance().getVisiblePixels();
    // In a window of 640 by 480 points that shows 1280 by 720 pixels from the origin, the picture
    // starts at (0, 60) and is 640 by 360. The mouse at (320, 240) is halfway across and down it,
    // which gives (640, 360). Over a bar the result falls outside the visible area, and
    // `handleButton` relies on that.
    return visible.origin() + Vec2{x - shown.x, y - shown.y} / shown.size.toSize().toVec2() * visible.size().toVec2();
}

}  // namespace engine
