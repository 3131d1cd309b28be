#pragma once

#include <memory>
#include <optional>

#include "app/GameOptions.h"
#include "engine/io/Refusal.h"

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

    /// Sets the size of the frame, finds the content and opens the saves. False, with a line in the log, if the game
    /// can't be played.
    bool open(const GameOptions& options);
    /// Once `open` has failed: why, in the line that it logged.
    const std::optional<engine::Refusal>& refusal() const { return refusal_; }
    /// Once `open` has failed: fits the design to the frame and puts the refusal on the screen (RefusalScreen.h).
    void showRefusal() const;
    /// Fits the design to the frame and starts the loader, which leads to the title.
    void launch();
    /// Once the application is open.
    DesktopHost& host() const { return *host_; }

private:
    std::shared_ptr<DesktopHost> host_;
    std::optional<engine::Refusal> refusal_;
};

}  // namespace zun
