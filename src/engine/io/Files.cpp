#include "engine/io/Files.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "engine/base/Log.h"
#include "engine/io/FileDescriptor.h"

namespace engine {
namespace {

constexpr mode_t kFileMode = 0644;

bool writeAll(const FileDescriptor& file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(file.get(), bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

}  // namespace

std::optional<std::string> readFile(const std::string& path) {
    // Without O_NONBLOCK, opening a pipe would wait for a writer.
    const FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    struct stat status {};
    if (!file || ::fstat(file.get(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;

    std::string bytes(static_cast<std::size_t>(status.st_size), '\0');
    std::size_t filled = 0;
    while (filled < bytes.size()) {
        const ssize_t count = ::read(file.get(), bytes.data() + filled, bytes.size() - filled);
        if (count == 0) break;
        if (count < 0 && errno != EINTR) return std::nullopt;
        if (count > 0) filled += static_cast<std::size_t>(count);
    }
    bytes.resize(filled);
    return bytes;
}

bool writeFileAtomically(const std::string& path, std::string_view bytes) {
    std::error_code reportedByTheOpenBelow;
    std::filesystem::create_directories(folderOf(path), reportedByTheOpenBelow);

    std::string draftPath = path + ".XXXXXX";
    const FileDescriptor draft(::mkostemp(draftPath.data(), O_CLOEXEC));
    if (draft && ::fchmod(draft.get(), kFileMode) == 0 && writeAll(draft, bytes) && ::fsync(draft.get()) == 0 &&
        std::rename(draftPath.c_str(), path.c_str()) == 0) {
        return true;
    }
    logError("cannot write {}: {}", path, std::strerror(errno));
    if (draft) ::unlink(draftPath.c_str());
    return false;
}

std::string folderOf(std::string_view path) {
    const auto slash = path.rfind('/');
    return slash == std::string_view::npos ? std::string() : std::string(path.substr(0, slash + 1));
}

std::string normalPath(std::string_view path) {
    return std::filesystem::path(path).lexically_normal().string();
}

}  // namespace engine
