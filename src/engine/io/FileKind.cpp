/*
 * Sorts what lies at a path by the type bits of its mode, and words the lines that refuse it.
 * `lookAt` makes the one system call, `kindOfMode` turns its mode into a kind, and `describe`
 * supplies the words for both refusal lines.
 */
#include "engine/io/FileKind.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>

#include <fmt/format.h>

namespace engine {

FileKind kindOfMode(unsigned mode) {
    if (S_ISREG(mode)) return FileKind::Regular;
    if (S_ISDIR(mode)) return FileKind::Folder;
    if (S_ISLNK(mode)) return FileKind::Link;
    if (S_ISFIFO(mode)) return FileKind::Fifo;
    if (S_ISSOCK(mode)) return FileKind::Socket;
    // Character and block devices both end here, as does any type not tested above.
    return FileKind::Device;
}

FileLook lookAt(const std::string& path) {
    struct stat status {};
    if (::lstat(path.c_str(), &status) == 0) return {.kind = kindOfMode(status.st_mode)};
    // Copied at once, since a later call may change errno. Only ENOENT counts as missing: a path
    // that goes through a regular file gives ENOTDIR, and so Unknown.
    const int error = errno;
    return error == ENOENT ? FileLook{} : FileLook{.kind = FileKind::Unknown, .error = error};
}

FileKind kindAt(const std::string& path) {
    return lookAt(path).kind;
}

const char* describe(FileKind kind) {
    switch (kind) {
        case FileKind::Missing: return "missing";
        case FileKind::Regular: return "a regular file";
        case FileKind::Folder: return "a folder";
        case FileKind::Link: return "a symbolic link";
        case FileKind::Fifo: return "a FIFO";
        case FileKind::Socket: return "a socket";
        case FileKind::Device: return "a device";
        case FileKind::Unknown: break;
    }
    return "of a kind that can't be told";
}

std::string notARegularFile(const std::string& path, FileKind kind) {
    return fmt::format("{} is {}, not a regular file", path, describe(kind));
}

std::string refusedOpen(const std::string& path, const FileLook& look) {
    if (look.kind == FileKind::Unknown) return fmt::format("cannot look at {}: {}", path, std::strerror(look.error));
    return fmt::format("cannot open {}: it is {}, not a regular file", path, describe(look.kind));
}

}  // namespace engine
