/*
 * Prefixes relative paths with SOURCE_DIR or BUILD_DIR, which must be string literals for the
 * concatenation to compile.
 */
#include "support/files/Paths.h"

namespace support {

std::string sourcePath(std::string_view relative) {
    return std::string(SOURCE_DIR "/").append(relative);
}

std::string buildPath(std::string_view relative) {
    return std::string(BUILD_DIR "/").append(relative);
}

}  // namespace support
