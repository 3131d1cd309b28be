#pragma once

#include <sys/fsuid.h>
#include <unistd.h>

#include <string>

namespace support {

/// An ordinary user, whom file modes bind as they bind a player. Tests that run as root are let into everything.
constexpr uid_t kNobody = 65534;

/// While it lives, this thread opens files as an ordinary user: as `kNobody` when the tests run as root, who then has
/// none of root's rights over files, and as itself otherwise. Give that user whatever it is to read: the checkout and
/// the build may lie in a folder that only root may enter.
class OrdinaryUserFiles {
public:
    OrdinaryUserFiles() {
        if (isRoot()) ::setfsuid(kNobody);
    }
    ~OrdinaryUserFiles() {
        if (isRoot()) ::setfsuid(0);
    }
    OrdinaryUserFiles(const OrdinaryUserFiles&) = delete;
    OrdinaryUserFiles& operator=(const OrdinaryUserFiles&) = delete;

    /// Makes that user the owner of the path, as a player owns the home.
    static bool handOver(const std::string& path) { return !isRoot() || ::chown(path.c_str(), kNobody, -1) == 0; }

private:
    static bool isRoot() { return ::geteuid() == 0; }
};

}  // namespace support
