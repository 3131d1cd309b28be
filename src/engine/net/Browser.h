#pragma once

#include <functional>
#include <string>

#include "engine/base/Service.h"

namespace engine {

/// Hands addresses to the player's web browser or mail program. Nothing is launched until the application has set a
/// launcher, so tests and scripted runs never open a window.
class Browser : public Service<Browser> {
public:
    using Launcher = std::function<bool(const std::string& url)>;

    /// The launcher that asks the desktop.
    static bool launchOnDesktop(const std::string& url);
    void setLauncher(Launcher launcher) { launcher_ = std::move(launcher); }

    /// Opens an http, https or mailto address. Any other is logged and refused: it could start any program.
    bool open(const std::string& url) const;

private:
    Launcher launcher_;
};

}  // namespace engine
