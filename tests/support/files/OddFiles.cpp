/*
 * Makes the kinds of path that are not regular files, as a table that tests can loop over. The
 * makers share one signature so that they fit the table's function pointer, and those with no use
 * for the target leave it unnamed.
 */
#include "support/files/OddFiles.h"

#include <sys/stat.h>

#include <filesystem>

namespace support {
namespace {

constexpr mode_t kFifoMode = 0644;

void makeFifo(const std::string& path, const std::string&) {
    ::mkfifo(path.c_str(), kFifoMode);
}

void linkToTheFile(const std::string& path, const std::string& target) {
    // The link's destination comes first and its own place second. It throws if something already
    // lies at `path`.
    std::filesystem::create_symlink(target, path);
}

void linkToNothing(const std::string& path, const std::string& target) {
    // For the target "save" the link leads to "save.missing", which must not exist.
    std::filesystem::create_symlink(target + ".missing", path);
}

void makeFolder(const std::string& path, const std::string&) {
    std::filesystem::create_directory(path);
}

}  // namespace

const std::vector<OddFile>& oddFiles() {
    static const std::vector<OddFile> files{
        {"a FIFO", "a FIFO", makeFifo},
        {"a link to a file", "a symbolic link", linkToTheFile},
        {"a link to nothing", "a symbolic link", linkToNothing},
        {"a folder", "a folder", makeFolder},
    };
    return files;
}

}  // namespace support
