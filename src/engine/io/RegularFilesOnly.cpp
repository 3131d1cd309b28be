#include "engine/io/RegularFilesOnly.h"

#include <sqlite3.h>

#include <cerrno>
#include <cstring>
#include <mutex>
#include <utility>

#include <fmt/format.h>

#include "engine/io/FileKind.h"

namespace engine::regularFilesOnly {
namespace {

constexpr auto kLayerName = "regular-files-only";
/// Beside a database in WAL mode, opened by the system's layer without a call to its open.
constexpr auto kSharedMemorySuffix = "-shm";

sqlite3_vfs* systemLayer = nullptr;
sqlite3_vfs layer{};
thread_local std::string refusal;

/// Where the name holds something else than a regular file, or the system won't say what it holds.
bool refuses(const std::string& path) {
    const FileKind kind = kindAt(path);
    if (kind == FileKind::Missing || kind == FileKind::Regular) return false;
    refusal = kind == FileKind::Unknown ? fmt::format("cannot look at {}: {}", path, std::strerror(errno))
                                        : notARegularFile(path, kind);
    return true;
}

int openRegularFile(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* outFlags) {
    const bool isDatabase = (flags & SQLITE_OPEN_MAIN_DB) != 0;
    // A name of null is a temporary file of SQLite's own, which has no name to look at.
    if (name && (refuses(name) || (isDatabase && refuses(std::string(name) + kSharedMemorySuffix)))) {
        file->pMethods = nullptr;
        return SQLITE_CANTOPEN;
    }
    return systemLayer->xOpen(systemLayer, name, file, flags, outFlags);
}

/// A copy of the system's layer, which its other calls read as their own, with the open wrapped.
void setUp() {
    systemLayer = sqlite3_vfs_find(nullptr);
    layer = *systemLayer;
    layer.zName = kLayerName;
    layer.pNext = nullptr;
    layer.xOpen = openRegularFile;
    sqlite3_vfs_register(&layer, 0);
}

}  // namespace

const char* layerName() {
    static std::once_flag once;
    std::call_once(once, setUp);
    return kLayerName;
}

std::string takeRefusal() {
    return std::exchange(refusal, {});
}

}  // namespace engine::regularFilesOnly
