#include "support/engine/AsanSettings.h"

#include <fmt/core.h>

#include <cstdlib>
#include <filesystem>

#include "support/files/TempDir.h"

namespace support {
namespace {

constexpr std::string_view kValueStart = "(Current Value: ";
constexpr std::string_view kValueEnd = ")";

/// Each setting is a line of its own, "\tname", and a line that describes it and ends in its value.
std::string valueIn(std::string_view help, std::string_view name) {
    const auto line = help.find(fmt::format("\t{}\n", name));
    if (line == std::string_view::npos) return {};
    const auto start = help.find(kValueStart, line);
    const auto end = help.find(kValueEnd, start);
    if (start == std::string_view::npos || end == std::string_view::npos) return {};
    return std::string(help.substr(start + kValueStart.size(), end - start - kValueStart.size()));
}

}  // namespace

std::string asanSetting(std::string_view name) {
    const TempDir folder;
    const std::string program = std::filesystem::read_symlink("/proc/self/exe");
    // Listing the tests runs none of them, and the sanitizer's help comes first, on standard error.
    const auto command =
        fmt::format("ASAN_OPTIONS=help=1 '{}' --gtest_list_tests >/dev/null 2>'{}'", program, folder.path("help"));
    if (std::system(command.c_str()) != 0) return {};
    return valueIn(folder.read("help"), name);
}

}  // namespace support
