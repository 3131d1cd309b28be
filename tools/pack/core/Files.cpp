/*
 * Reads and writes whole files in binary mode, so that bytes pass unchanged on every platform.
 */
#include "pack/core/Files.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace pack {

std::string readFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error(path + ": cannot be read");
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

void writeFile(const std::string& path, std::string_view bytes) {
    // The error is ignored because a missing folder makes the opening fail, which the last check
    // reports.
    std::error_code reportedBelow;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), reportedBelow);
    std::ofstream file(path, std::ios::binary);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the buffer, so a full disk shows in the check below.
    file.close();
    if (!file) throw std::runtime_error(path + ": cannot be written");
}

}  // namespace pack
