#include "server/OpenBeneath.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <linux/openat2.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

namespace server {
namespace {

namespace fs = std::filesystem;

/// Where the system gives the path of what a descriptor has open.
std::string pathOfDescriptor(int descriptor) {
    std::error_code error;
    return fs::read_symlink(fmt::format("/proc/self/fd/{}", descriptor), error).string();
}

bool isInside(const std::string& path, const std::string& folder) {
    return !folder.empty() && path.size() > folder.size() + 1 && path.starts_with(folder) && path[folder.size()] == '/';
}

}  // namespace

engine::FileDescriptor openBeneath(int folder, const std::string& name, int flags) {
    // Magic links, as in /proc, lead anywhere.
    open_how how{.flags = static_cast<__u64>(flags), .mode = 0, .resolve = RESOLVE_BENEATH | RESOLVE_NO_MAGICLINKS};
    const long opened = syscall(SYS_openat2, folder, name.c_str(), &how, sizeof how);
    if (opened >= 0 || errno != ENOSYS) return engine::FileDescriptor(static_cast<int>(opened));
    return openThenCheckBeneath(folder, name, flags);
}

engine::FileDescriptor openThenCheckBeneath(int folder, const std::string& name, int flags) {
    // An absolute name would not be taken relative to the folder.
    if (name.starts_with('/')) {
        errno = EXDEV;
        return {};
    }
    engine::FileDescriptor file(openat(folder, name.c_str(), flags));
    if (!file) return file;
    if (!isInside(pathOfDescriptor(file.get()), pathOfDescriptor(folder))) {
        errno = EXDEV;
        return {};
    }
    return file;
}

}  // namespace server
