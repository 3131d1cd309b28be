#pragma once

#include <optional>
#include <string>

#include "engine/render/PixelSize.h"

namespace CLI {
class App;
}

namespace zun {

/// What the command line says about a run of the game.
struct GameOptions {
    /// Where the saves go. Empty for "thistledown" in the user's data folder.
    std::string home{};
    /// Empty for the content that was built with the program.
    std::string content{};
    /// The web service. With none, no connection is ever opened.
    std::string server{};
    /// In pixels. By default, that of the usual phone.
    std::optional<engine::PixelSize> size{};

    /// Has the command line fill this in.
    void bindTo(CLI::App& commandLine);
};

/// Nothing if the program should go on; else its exit status, once the help or one line of complaint has been printed.
std::optional<int> parseCommandLine(CLI::App& commandLine, int argc, const char* const* argv);

}  // namespace zun
