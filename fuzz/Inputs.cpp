/*
 * Reads the built content files that seeds are made from, and packs several parts into one input
 * with a separator line that takePart later splits at.
 */
#include "fuzz/Inputs.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>

#include "engine/io/Files.h"
#include "support/files/Paths.h"

namespace fuzz {
namespace {

constexpr std::string_view kSeparator = "\n-8<-\n";

}  // namespace

std::vector<std::string> contentPaths(const std::string& folder, std::string_view ending) {
    std::vector<std::string> paths;
    // Takes the error if the folder can't be opened; the loop then has nothing to visit and the
    // list stays empty.
    std::error_code absent;
    for (const auto& entry : std::filesystem::directory_iterator(support::buildPath("content/" + folder), absent)) {
        const std::string name = entry.path().filename();
        if (name.ends_with(ending)) paths.push_back(folder + '/' + name);
    }
    // Directory order is unspecified, and sorting makes it repeatable.
    std::ranges::sort(paths);
    return paths;
}

std::vector<std::string> contentFiles(const std::string& folder, std::string_view ending) {
    std::vector<std::string> files;
    for (const std::string& path : contentPaths(folder, ending)) files.push_back(contentFile(path));
    return files;
}

std::string contentFile(const std::string& path) {
    return engine::readFile(support::buildPath("content/" + path)).value_or("");
}

std::string joinParts(std::initializer_list<std::string_view> parts) {
    return fmt::to_string(fmt::join(parts, kSeparator));
}

std::string_view takePart(std::string_view& input) {
    const std::string_view part = input.substr(0, input.find(kSeparator));
    // Drops the part and its six-byte separator: of ten bytes holding "ab", separator, "cd", eight
    // go. Without a separator the part is everything, and the min empties the input.
    input.remove_prefix(std::min(input.size(), part.size() + kSeparator.size()));
    return part;
}

}  // namespace fuzz
