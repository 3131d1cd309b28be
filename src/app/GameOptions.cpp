/*
 * Turns the command line into a GameOptions and decides whether the program goes on. bindTo
 * attaches each option to a member together with a check, and parseCommandLine then runs the
 * parser, which fills the members in. The checks return an empty string for a good value and the
 * complaint otherwise, as CLI11 expects.
 */
#include "app/GameOptions.h"

#include <CLI/CLI.hpp>

#include "engine/base/Log.h"
#include "engine/io/TextValue.h"

namespace zun {
namespace {

// Both limits are inclusive and apply to each side separately.
constexpr int kShortestSide = 100;
constexpr int kLongestSide = 4096;

// For "720x1280" the cross is at index 3, which gives 720 and 1280. "720" has no cross, and
// "50x1280" has a side below 100, so both give nothing.
std::optional<engine::PixelSize> parseSize(std::string_view text) {
    const auto cross = text.find('x');
    if (cross == std::string_view::npos) return std::nullopt;
    // A side that can't be parsed becomes 0, which the range test below rejects, so it needs no
    // branch of its own.
    const engine::PixelSize size{engine::parseNumber<int>(text.substr(0, cross)).value_or(0),
                                 engine::parseNumber<int>(text.substr(cross + 1)).value_or(0)};
    const auto fits = [](int side) { return side >= kShortestSide && side <= kLongestSide; };
    return fits(size.width) && fits(size.height) ? std::optional(size) : std::nullopt;
}

std::string checkSize(const std::string& text) {
    return parseSize(text) ? "" : fmt::format("expected WxH, each from {} to {}", kShortestSide, kLongestSide);
}

std::string checkUrl(const std::string& text) {
    return text.starts_with("http://") || text.starts_with("https://") ? "" : "expected an http or https address";
}

/// An empty name would otherwise stand for the default, silently.
std::string checkFolderName(const std::string& text) {
    return text.empty() ? "expected a folder, not an empty name" : "";
}

}  // namespace

// The options keep references to this object's members, so it must stay in place until the command
// line has been parsed.
void GameOptions::bindTo(CLI::App& commandLine) {
    commandLine.add_option("--home", home, "Where saves go (default: $XDG_DATA_HOME/thistledown)")
        ->type_name("DIR")
        ->check(checkFolderName);
    commandLine.add_option("--content", content, "The compiled content")->type_name("DIR")->check(checkFolderName);
    commandLine.add_option("--server", server, "The web service (default: play offline)")
        ->type_name("URL")
        ->check(checkUrl);
    // CLI11 runs the check before this function, so parseSize is known to succeed by the time its
    // result is stored.
    commandLine
        .add_option_function<std::string>(
            "--size", [this](const std::string& text) { size = parseSize(text); }, "The screen, in pixels")
        ->type_name("WxH")
        ->check(checkSize);
}

std::optional<int> parseCommandLine(CLI::App& commandLine, int argc, const char* const* argv) {
    try {
        commandLine.parse(argc, argv);
        return std::nullopt;
    } catch (const CLI::Success& helpRequest) {
        // CLI::Success derives from CLI::Error, so it has to be caught first; otherwise a request
        // for help would be logged as an error and end in failure.
        return commandLine.exit(helpRequest);
    } catch (const CLI::Error& error) {
        engine::logError("{}", error.what());
        return EXIT_FAILURE;
    }
}

}  // namespace zun
