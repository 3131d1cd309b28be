#include "engine/io/DatabaseFileLayer.h"

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <mutex>
#include <utility>

#include <fmt/format.h>

#include "engine/io/FileKind.h"

namespace engine::databaseFileLayer {
namespace {

constexpr auto kLayerName = "regular-files-only";
/// Beside a database in WAL mode, opened by the system's layer without a call to its open.
constexpr auto kSharedMemorySuffix = "-shm";
/// The versions of a file's table of calls that SQLite knows: the higher ones add calls at the end.
constexpr int kNewestCallsVersion = 3;

sqlite3_vfs* systemLayer = nullptr;
sqlite3_vfs layer{};
thread_local std::string refusal;
thread_local FailedRead failedRead;

/// A file of ours is the system's own, which follows it in the same block, behind a table of calls that hand each call
/// on to it.
struct LayerFile {
    sqlite3_file base;
    /// SQLite keeps the name that it opened the file by until it closes it; null for a temporary file of its own.
    const char* name;

    sqlite3_file* systemFile() { return reinterpret_cast<sqlite3_file*>(this + 1); }
    static sqlite3_file* systemFileOf(sqlite3_file* file) { return reinterpret_cast<LayerFile*>(file)->systemFile(); }
};

const sqlite3_io_methods& systemCalls(sqlite3_file* file) {
    return *LayerFile::systemFileOf(file)->pMethods;
}

/// A read that fails with no error of the system's left to say why is still the disk's failure, not damage.
void noteFailedRead(sqlite3_file* file, int error) {
    const char* name = reinterpret_cast<LayerFile*>(file)->name;
    const int systemError = error ? error : EIO;
    failedRead = {
        .line = fmt::format("cannot read {}: {}", name ? name : "a temporary file", std::strerror(systemError)),
        .error = systemError};
}

/// SQLite reports a read that the system failed with EIO as a damaged file, which it is not: it can't be read now.
int readNoting(sqlite3_file* file, void* bytes, int amount, sqlite3_int64 offset) {
    const int code = systemCalls(file).xRead(LayerFile::systemFileOf(file), bytes, amount, offset);
    // Before anything else can change it.
    const int error = errno;
    constexpr int kPrimaryCode = 0xff;
    // A short read is how a file that a power cut has cut short reads, with its end as zeros.
    if ((code & kPrimaryCode) == SQLITE_IOERR && code != SQLITE_IOERR_SHORT_READ) noteFailedRead(file, error);
    return code;
}

int closeFile(sqlite3_file* file) {
    const int code = systemCalls(file).xClose(LayerFile::systemFileOf(file));
    file->pMethods = nullptr;
    return code;
}

/// Hands a call on to the system's file as it is.
template <class... Args>
struct HandOn {
    template <auto Call>
    static auto to(sqlite3_file* file, Args... args) {
        return (systemCalls(file).*Call)(LayerFile::systemFileOf(file), args...);
    }
};

std::array<sqlite3_io_methods, kNewestCallsVersion + 1> callsByVersion{};

sqlite3_io_methods callsOfVersion(int version) {
    sqlite3_io_methods calls{};
    calls.iVersion = version;
    calls.xClose = closeFile;
    calls.xRead = readNoting;
    calls.xWrite = HandOn<const void*, int, sqlite3_int64>::to<&sqlite3_io_methods::xWrite>;
    calls.xTruncate = HandOn<sqlite3_int64>::to<&sqlite3_io_methods::xTruncate>;
    calls.xSync = HandOn<int>::to<&sqlite3_io_methods::xSync>;
    calls.xFileSize = HandOn<sqlite3_int64*>::to<&sqlite3_io_methods::xFileSize>;
    calls.xLock = HandOn<int>::to<&sqlite3_io_methods::xLock>;
    calls.xUnlock = HandOn<int>::to<&sqlite3_io_methods::xUnlock>;
    calls.xCheckReservedLock = HandOn<int*>::to<&sqlite3_io_methods::xCheckReservedLock>;
    calls.xFileControl = HandOn<int, void*>::to<&sqlite3_io_methods::xFileControl>;
    calls.xSectorSize = HandOn<>::to<&sqlite3_io_methods::xSectorSize>;
    calls.xDeviceCharacteristics = HandOn<>::to<&sqlite3_io_methods::xDeviceCharacteristics>;
    if (version >= 2) {
        calls.xShmMap = HandOn<int, int, int, void volatile**>::to<&sqlite3_io_methods::xShmMap>;
        calls.xShmLock = HandOn<int, int, int>::to<&sqlite3_io_methods::xShmLock>;
        calls.xShmBarrier = HandOn<>::to<&sqlite3_io_methods::xShmBarrier>;
        calls.xShmUnmap = HandOn<int>::to<&sqlite3_io_methods::xShmUnmap>;
    }
    if (version >= kNewestCallsVersion) {
        calls.xFetch = HandOn<sqlite3_int64, int, void**>::to<&sqlite3_io_methods::xFetch>;
        calls.xUnfetch = HandOn<sqlite3_int64, void*>::to<&sqlite3_io_methods::xUnfetch>;
    }
    return calls;
}

/// Where the name holds something else than a regular file, or the system won't say what it holds.
bool refuses(const std::string& path) {
    const FileLook look = lookAt(path);
    if (look.kind == FileKind::Missing || look.kind == FileKind::Regular) return false;
    refusal = refusedOpen(path, look);
    return true;
}

int openRegularFile(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* outFlags) {
    file->pMethods = nullptr;
    reinterpret_cast<LayerFile*>(file)->name = name;
    const bool isDatabase = (flags & SQLITE_OPEN_MAIN_DB) != 0;
    // A name of null is a temporary file of SQLite's own, which has no name to look at.
    if (name && (refuses(name) || (isDatabase && refuses(std::string(name) + kSharedMemorySuffix)))) {
        return SQLITE_CANTOPEN;
    }
    sqlite3_file* systemFile = LayerFile::systemFileOf(file);
    const int code = systemLayer->xOpen(systemLayer, name, systemFile, flags, outFlags);
    if (systemFile->pMethods) {
        file->pMethods = &callsByVersion[std::min(systemFile->pMethods->iVersion, kNewestCallsVersion)];
    }
    return code;
}

/// A copy of the system's layer, which its other calls read as their own, with the open wrapped.
void setUp() {
    systemLayer = sqlite3_vfs_find(nullptr);
    for (int version = 1; version <= kNewestCallsVersion; ++version) callsByVersion[version] = callsOfVersion(version);
    layer = *systemLayer;
    layer.szOsFile = static_cast<int>(sizeof(LayerFile)) + systemLayer->szOsFile;
    layer.zName = kLayerName;
    layer.pNext = nullptr;
    layer.xOpen = openRegularFile;
    sqlite3_vfs_register(&layer, 0);
}

}  // namespace

const char* name() {
    static std::once_flag once;
    std::call_once(once, setUp);
    return kLayerName;
}

std::string takeRefusal() {
    return std::exchange(refusal, {});
}

FailedRead takeFailedRead() {
    return std::exchange(failedRead, {});
}

bool hasFailedRead() {
    return !failedRead.line.empty();
}

}  // namespace engine::databaseFileLayer
