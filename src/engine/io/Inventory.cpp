/*
 * Writes the lines of the content list, and reads them back to compare each listed size with the
 * file on disk.
 */
#include "engine/io/Inventory.h"

#include <filesystem>
#include <sstream>

#include "engine/base/Log.h"
#include "engine/io/FileSystem.h"

namespace engine::inventory {

std::string entry(std::string_view path, std::uintmax_t size) {
    return fmt::format("{} {}\n", size, path);
}

void check() {
    auto& files = FileSystem::instance();
    std::istringstream list(files.readStored(kFileName).value_or(""));
    std::uintmax_t listedSize = 0;
    // The size comes first and the rest of the line is the path, so a path may hold spaces. A
    // missing or empty list ends the loop at once.
    for (std::string path; std::getline(list >> listedSize >> std::ws, path);) {
        std::error_code error;
        const std::uintmax_t size = std::filesystem::file_size(files.contentRoot() + path, error);
        if (error) {
            logError("{}: missing from the game's content", path);
        } else if (size != listedSize) {
            logError("{}: damaged: it has {} bytes, and should have {}", path, size, listedSize);
        }
    }
}

}  // namespace engine::inventory
