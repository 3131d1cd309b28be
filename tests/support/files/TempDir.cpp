/*
 * Gives a test a folder of its own under the system's temporary directory, with helpers that take
 * paths relative to it.
 */
#include "support/files/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace support {

namespace fs = std::filesystem;

TempDir::TempDir() : path_(fs::temp_directory_path() / "thistledown-XXXXXX") {
    // `mkdtemp` replaces the X's in place, so `path_` then holds the real name.
    if (!mkdtemp(path_.data())) ADD_FAILURE() << "cannot create " << path_;
}

TempDir::~TempDir() {
    std::error_code ignored;
    // The overload with an error code doesn't throw for file errors, which would end the program
    // in a destructor.
    fs::remove_all(path_, ignored);
}

std::string TempDir::path(std::string_view relative) const {
    // An absolute `relative` would replace the folder instead of being joined to it.
    return fs::path(path_) / relative;
}

std::string TempDir::write(std::string_view relative, std::string_view bytes) const {
    const fs::path file = path(relative);
    fs::create_directories(file.parent_path());
    // The temporary stream closes at the end of this statement, so the bytes are written out
    // before the path is returned.
    std::ofstream(file, std::ios::binary) << bytes;
    return file;
}

std::string TempDir::read(std::string_view relative) const {
    std::ifstream file(path(relative), std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

bool TempDir::has(std::string_view relative) const {
    return fs::exists(path(relative));
}

}  // namespace support
