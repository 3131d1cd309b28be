#include "engine/io/Assets.h"

#include <fmt/core.h>

#include <system_error>

#include "engine/base/MissingAssets.h"
#include "engine/io/FileSystem.h"
#include "engine/io/Files.h"

namespace engine {
namespace {

/// Why `path` gave no bytes: it is not there, or it is there and can't be read, as for want of the right to.
std::string whyNotRead(const std::string& path) {
    const std::string found = FileSystem::instance().fullPath(path);
    if (found.empty()) return "not found";
    std::error_code error;
    // What is stored may read well, and the reader that is set refuse it.
    if (readFile(found, error) || !error) return "can't be read";
    return fmt::format("can't be read: {}", error.message());
}

}  // namespace

std::optional<std::string> readAsset(const std::string& path) {
    auto bytes = FileSystem::instance().read(path);
    // Each is told once: the look for why is not made again for one that was.
    if (!bytes && !MissingAssets::instance().wasReported(path))
        MissingAssets::instance().report(path, whyNotRead(path));
    return bytes;
}

}  // namespace engine
