/*
 * Finds windows by title on the display that DISPLAY names and sends each a close request. The
 * search walks the window tree down from the root over a connection of its own, which closes on
 * return.
 */
#include "support/engine/WindowManager.h"

#include <X11/Xlib.h>

#include <memory>
#include <vector>

namespace support {
namespace {

using DisplayHandle = std::unique_ptr<Display, decltype(&XCloseDisplay)>;

std::vector<Window> childrenOf(Display* display, Window parent) {
    Window root = 0;
    Window ignoredParent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    // A failed query, as for a window that has just gone, counts as no children.
    if (XQueryTree(display, parent, &root, &ignoredParent, &children, &count) == 0) return {};
    std::vector<Window> list(children, children + count);
    // Xlib allocates the array, so it is copied and then freed; a window without children gives a
    // null pointer.
    if (children) XFree(children);
    return list;
}

bool isTitled(Display* display, Window window, const std::string& title) {
    char* name = nullptr;
    if (XFetchName(display, window, &name) == 0 || !name) return false;
    const bool matches = title == name;
    XFree(name);
    return matches;
}

// Sends the message a program gets when it handles WM_DELETE_WINDOW itself. The window is not
// destroyed here; whether it closes is up to its program.
void askToClose(Display* display, Window window) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    // Format 32 means that the data is read as the `long` values in `data.l`.
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &event);
}

int askWithin(Display* display, Window parent, const std::string& title) {
    int asked = 0;
    for (const Window child : childrenOf(display, parent)) {
        if (isTitled(display, child, title)) {
            askToClose(display, child);
            ++asked;
        }
        // The search goes below matches as well, since titled windows may lie deeper than the
        // root's own children, such as inside a window manager's frame.
        asked += askWithin(display, child, title);
    }
    return asked;
}

}  // namespace

int askWindowsToClose(const std::string& title) {
    const DisplayHandle display(XOpenDisplay(nullptr), &XCloseDisplay);
    if (!display) return 0;
    const int asked = askWithin(display.get(), DefaultRootWindow(display.get()), title);
    // Waits until the server has processed the requests, though not until the programs have
    // reacted.
    XSync(display.get(), False);
    return asked;
}

}  // namespace support
