#include "engine/io/SavedValues.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/io/Database.h"
#include "engine/io/FileDescriptor.h"
#include "engine/io/FileKind.h"
#include "engine/io/SaveRepair.h"
#include "engine/io/SavedTable.h"
#include "engine/io/TextValue.h"

namespace engine {
namespace {

constexpr auto kNoRoom = "the disk is full";
constexpr auto kNotWritable = "the folder can't be written";

std::string reasonFor(const Database& database) {
    switch (database.cause()) {
        case Database::Cause::NoRoom: return kNoRoom;
        case Database::Cause::NotWritable: return kNotWritable;
        case Database::Cause::DiskFailing:
        case Database::Cause::NotARegularFile:
        case Database::Cause::Unknown: break;
    }
    return database.error();
}

constexpr mode_t kLockFileMode = 0644;

std::string pathIn(const std::string& folder, std::string_view name) {
    return folder + (folder.ends_with('/') ? "" : "/") + std::string(name);
}

FileKind kindOf(const FileDescriptor& file) {
    struct stat status {};
    return ::fstat(file.get(), &status) == 0 ? kindOfMode(status.st_mode) : FileKind::Unknown;
}

/// The system drops the lock when the process ends, however it ends, so a lock file that stays is never a stale lock.
/// Only a file will do: a folder that can be written but not read, such as one of mode 0300, can't be opened to lock.
/// Nothing where the folder is locked.
std::optional<Refusal> lockFolder(const std::string& folder, FileDescriptor& lock) {
    const std::string path = pathIn(folder, SavedValues::kLockFileName);
    // Reading is enough for a lock, and works on a lock file that another user's game made. Without O_NONBLOCK, a
    // FIFO in its place would hold the start until something wrote to it, and a link is refused as ELOOP.
    lock =
        FileDescriptor(::open(path.c_str(), O_RDONLY | O_CREAT | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC, kLockFileMode));
    const FileKind kind = lock ? kindOf(lock) : errno == ELOOP ? FileKind::Link : FileKind::Regular;
    if (kind != FileKind::Regular) return Refusal{RefusalKind::InTheWay, "cannot lock: " + notARegularFile(path, kind)};
    if (lock && ::flock(lock.get(), LOCK_EX | LOCK_NB) == 0) return std::nullopt;
    if (lock && errno == EWOULDBLOCK) return Refusal{RefusalKind::InUse, folder + " is in use by another running game"};
    const int error = errno;
    return Refusal{refusalKindOfError(error), fmt::format("cannot lock {}: {}", path, std::strerror(error))};
}

}  // namespace

struct SavedValues::File {
    FileDescriptor lock;
    Database database;
};

SavedValues::SavedValues() = default;

SavedValues::~SavedValues() {
    if (commit() || !failure_) return;
    logError("the game ends with what changed since {} unsaved: {}", Clock::timeOfDay(failure_->since),
             failure_->reason);
}

SavedValues::OpenResult SavedValues::open(const std::string& folder) {
    commit();
    file_.reset();

    refusal_.reset();
    auto file = std::make_unique<File>();
    if (auto refusal = lockFolder(folder, file->lock)) {
        const bool inUse = refusal->kind == RefusalKind::InUse;
        refuse(std::move(*refusal));
        return inUse ? OpenResult::InUse : OpenResult::Failed;
    }

    const std::string path = pathIn(folder, kFileName);
    SavedRows loaded;
    FileCalls calls;
    SaveRepair repair(file->database, path, calls);
    const OpenResult result = repair.open(loaded);
    if (result == OpenResult::Failed) {
        refuse({repair.failureKind(), repair.failure()});
        return result;
    }

    for (const auto& key : changed_) loaded[key] = values_[key];
    values_ = std::move(loaded);
    file_ = std::move(file);
    return result;
}

std::optional<std::string> SavedValues::find(std::string_view key) const {
    const auto found = values_.find(key);
    return found == values_.end() ? std::nullopt : std::optional(found->second);
}

std::string SavedValues::getString(std::string_view key, std::string_view fallback) const {
    return find(key).value_or(std::string(fallback));
}

int SavedValues::getInt(std::string_view key, int fallback) const {
    return parseNumber<int>(getString(key)).value_or(fallback);
}

float SavedValues::getFloat(std::string_view key, float fallback) const {
    return parseNumber<float>(getString(key)).value_or(fallback);
}

bool SavedValues::getBool(std::string_view key, bool fallback) const {
    return parseBool(getString(key)).value_or(fallback);
}

void SavedValues::setString(std::string_view key, std::string_view value) {
    const auto [entry, isNew] = values_.try_emplace(std::string(key));
    if (!isNew && entry->second == value) return;
    entry->second = value;
    changed_.insert(entry->first);
}

void SavedValues::setInt(std::string_view key, int value) {
    setString(key, numberText(value));
}

void SavedValues::setFloat(std::string_view key, float value) {
    setString(key, numberText(value));
}

void SavedValues::setBool(std::string_view key, bool value) {
    setString(key, value ? "true" : "false");
}

bool SavedValues::commit() {
    const bool saved = writeChanges();
    // What they set in turn waits for the next commit.
    if (saved) {
        for (const auto& then : std::exchange(waitingForCommit_, {})) then();
    }
    return saved;
}

void SavedValues::whenSaved(std::function<void()> then) {
    waitingForCommit_.push_back(std::move(then));
}

bool SavedValues::writeChanges() {
    if (!file_ || changed_.empty()) return true;

    // A commit that found no room may have filled it with the log, which a restart empties.
    const bool saved = storeChanges() || (file_->database.restartLog() && storeChanges());
    if (saved) {
        changed_.clear();
        failure_.reset();
    } else {
        noteFailure();
    }
    return saved;
}

bool SavedValues::storeChanges() {
    Database& database = file_->database;
    const auto store = [&](const std::string& key) {
        return database.execute(savedTable::kStoreRow, {key, values_[key]});
    };
    return database.transaction([&] { return std::ranges::all_of(changed_, store); });
}

void SavedValues::refuse(Refusal refusal) {
    logError("{}", refusal.line);
    refusal_ = std::move(refusal);
}

void SavedValues::noteFailure() {
    const Database& database = file_->database;
    if (failure_) {
        failure_->reason = reasonFor(database);
        return;
    }
    logError("cannot save the game: {}", database.error());
    failure_ = Failure{.reason = reasonFor(database), .since = Clock::nowOrSystemTime()};
    if (onFailing_) onFailing_();
}

}  // namespace engine
