#pragma once

#include <memory>

#include "app/GameOptions.h"

class DesktopHost;

namespace zun {

/// One run of the game, in a window or with none. Destroying it shuts the engine down, after which another may start.
///
///     Application application;
///     if (application.open(options)) application.launch();   // then tick the director
class Application {
public:
    Application() = default;
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    /// Finds the content, opens the saves and sets the size of the frame. False, with a line in the log, if the game
    /// can't be played.
    bool open(const GameOptions& options);
    /// Fits the design to the frame and starts the loader, which leads to the title.
    void launch();
    /// Once the application is open.
    DesktopHost& host() const { return *host_; }

private:
    std::shared_ptr<DesktopHost> host_;
};

}  // namespace zun
