#include "engine/io/SavedValues.h"

#include <fcntl.h>
#include <sys/file.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <utility>

#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/io/Database.h"
#include "engine/io/FileDescriptor.h"
#include "engine/io/TextValue.h"

namespace engine {
namespace {

using Values = std::map<std::string, std::string, std::less<>>;

constexpr auto kCreateTable = "CREATE TABLE IF NOT EXISTS saved (key TEXT PRIMARY KEY, value TEXT) WITHOUT ROWID";
constexpr auto kSetVersion = "PRAGMA user_version = 1";
constexpr auto kSelectAll = "SELECT key, value FROM saved";
constexpr auto kStore = "INSERT OR REPLACE INTO saved (key, value) VALUES (?, ?)";

enum class Condition { Sound, Unreadable, Unavailable };

constexpr auto kNoRoom = "the disk is full";
constexpr auto kNotWritable = "the folder can't be written";

std::string reasonFor(const Database& database) {
    switch (database.cause()) {
        case Database::Cause::NoRoom: return kNoRoom;
        case Database::Cause::NotWritable: return kNotWritable;
        case Database::Cause::Unknown: break;
    }
    return database.error();
}

constexpr mode_t kLockFileMode = 0644;

std::string pathIn(const std::string& folder, std::string_view name) {
    return folder + (folder.ends_with('/') ? "" : "/") + std::string(name);
}

bool isPresent(const std::string& path) {
    return ::access(path.c_str(), F_OK) == 0;
}

Condition load(Database& database, const std::string& path, Values& values) {
    bool intact = true;
    const auto noteVerdict = [&](const Database::Row& row) { intact = intact && row.text(0) == "ok"; };
    const auto keep = [&](const Database::Row& row) { values.emplace(row.text(0), row.text(1)); };
    // The version is written at every start, so that a file we can't write to shows itself now and not in mid-game.
    const auto prepareAndRead = [&] {
        return database.execute(kCreateTable) && database.query(kSelectAll, {}, keep) && database.execute(kSetVersion);
    };

    values.clear();
    if (database.open(path) && database.query("PRAGMA quick_check", {}, noteVerdict) && intact &&
        database.transaction(prepareAndRead)) {
        return Condition::Sound;
    }
    database.close();
    return intact && database.fault() == Database::Fault::Other ? Condition::Unavailable : Condition::Unreadable;
}

/// Renames the file and its journals to a name that no earlier casualty has taken.
bool setAside(const std::string& path) {
    std::string newPath = path + ".unreadable";
    for (int number = 2; isPresent(newPath); ++number) newPath = path + ".unreadable-" + numberText(number);

    for (const char* suffix : {"", "-wal", "-shm"}) {
        if (std::rename((path + suffix).c_str(), (newPath + suffix).c_str()) != 0 && errno != ENOENT) return false;
    }
    logError("cannot read {}: it is kept as {}, and the game starts afresh", path, newPath);
    return true;
}

/// The system drops the lock when the process ends, however it ends, so a lock file that stays is never a stale lock.
/// Only a file will do: a folder that can be written but not read, such as one of mode 0300, can't be opened to lock.
SavedValues::OpenResult lockFolder(const std::string& folder, FileDescriptor& lock) {
    using enum SavedValues::OpenResult;
    const std::string path = pathIn(folder, SavedValues::kLockFileName);
    // Reading is enough for a lock, and works on a lock file that another user's game made.
    lock = FileDescriptor(::open(path.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, kLockFileMode));
    if (lock && ::flock(lock.get(), LOCK_EX | LOCK_NB) == 0) return Opened;
    if (lock && errno == EWOULDBLOCK) {
        logError("{} is in use by another running game", folder);
        return InUse;
    }
    logError("cannot lock {}: {}", path, std::strerror(errno));
    return Failed;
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

    auto file = std::make_unique<File>();
    if (const OpenResult locked = lockFolder(folder, file->lock); locked != OpenResult::Opened) return locked;

    const std::string path = pathIn(folder, kFileName);
    Values loaded;
    Condition condition = load(file->database, path, loaded);
    const bool startsAfresh = condition == Condition::Unreadable && setAside(path);
    if (startsAfresh) condition = load(file->database, path, loaded);
    if (condition != Condition::Sound) {
        logError("cannot save to {}: {}", path, file->database.error());
        return OpenResult::Failed;
    }

    for (const auto& key : changed_) loaded[key] = values_[key];
    values_ = std::move(loaded);
    file_ = std::move(file);
    return startsAfresh ? OpenResult::StartedAfresh : OpenResult::Opened;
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

    Database& database = file_->database;
    const auto store = [&](const std::string& key) { return database.execute(kStore, {key, values_[key]}); };
    const bool saved = database.transaction([&] { return std::ranges::all_of(changed_, store); });
    if (saved) {
        changed_.clear();
        failure_.reset();
    } else {
        noteFailure();
    }
    return saved;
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
