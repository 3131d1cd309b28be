#include "engine/io/SavedValues.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <utility>

#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/io/Database.h"
#include "engine/io/FileDescriptor.h"
#include "engine/io/Files.h"
#include "engine/io/TextValue.h"

namespace engine {
namespace {

using Values = std::map<std::string, std::string, std::less<>>;

constexpr auto kCreateTable = "CREATE TABLE saved (key TEXT PRIMARY KEY, value TEXT) WITHOUT ROWID";
constexpr auto kSetVersion = "PRAGMA user_version = 1";
constexpr auto kSelectAll = "SELECT key, value FROM saved";
constexpr auto kStore = "INSERT OR REPLACE INTO saved (key, value) VALUES (?, ?)";

constexpr auto kFindTable = "SELECT 1 FROM sqlite_schema WHERE type = 'table' AND name = 'saved'";
constexpr auto kCountRows = "SELECT count(*) FROM saved";

enum class Condition {
    Sound,
    Unreadable,
    WithoutTable,  ///< A sound database, or an empty file, with none of our values.
    Unavailable,
};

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
/// The files that SQLite keeps beside a database in WAL mode.
constexpr std::array kJournalSuffixes = {"-wal", "-shm"};
/// The database's own name, then its journals'.
constexpr std::array kFileAndJournalSuffixes = {"", kJournalSuffixes[0], kJournalSuffixes[1]};
/// A new file is made under this name beside the file, and then renamed to it.
constexpr auto kNewFileSuffix = ".new";

std::string pathIn(const std::string& folder, std::string_view name) {
    return folder + (folder.ends_with('/') ? "" : "/") + std::string(name);
}

/// Nothing if there is no such file.
std::optional<off_t> sizeOf(const std::string& path) {
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 ? std::optional(status.st_size) : std::nullopt;
}

bool hasJournals(const std::string& path) {
    const auto isPresent = [&](const char* suffix) { return ::access((path + suffix).c_str(), F_OK) == 0; };
    return std::ranges::any_of(kJournalSuffixes, isPresent);
}

/// Renames the file with its journals, those that it has.
bool moveWithJournals(const std::string& from, const std::string& to) {
    for (const char* suffix : kFileAndJournalSuffixes) {
        if (std::rename((from + suffix).c_str(), (to + suffix).c_str()) != 0 && errno != ENOENT) return false;
    }
    return true;
}

Condition load(Database& database, const std::string& path, Values& values) {
    bool intact = true;
    bool hasTable = false;
    const auto noteVerdict = [&](const Database::Row& row) { intact = intact && row.text(0) == "ok"; };
    const auto noteTable = [&](const Database::Row&) { hasTable = true; };
    const auto keep = [&](const Database::Row& row) { values.emplace(row.text(0), row.text(1)); };
    // The version is written at every start, so that a file we can't write to shows itself now and not in mid-game.
    const auto read = [&] { return database.query(kSelectAll, {}, keep) && database.execute(kSetVersion); };

    values.clear();
    const bool checked = database.open(path) && database.query("PRAGMA quick_check", {}, noteVerdict) && intact &&
                         database.query(kFindTable, {}, noteTable);
    if (checked && !hasTable) {
        database.close();
        return Condition::WithoutTable;
    }
    if (checked && database.transaction(read)) return Condition::Sound;
    database.close();
    return intact && database.fault() == Database::Fault::Other ? Condition::Unavailable : Condition::Unreadable;
}

/// Makes the file with the table and these rows in it. It is made whole under another name, and only then renamed,
/// so that a game killed as it starts never leaves a file without the table: one is always a fault worth the log.
bool begin(Database& database, const std::string& path, const Values& rows) {
    const std::string newPath = path + kNewFileSuffix;
    // What a game that was killed here left.
    for (const char* suffix : kFileAndJournalSuffixes) ::unlink((newPath + suffix).c_str());

    const auto store = [&](const auto& row) { return database.execute(kStore, {row.first, row.second}); };
    const auto fill = [&] {
        return database.execute(kCreateTable) && std::ranges::all_of(rows, store) && database.execute(kSetVersion);
    };
    const bool made = database.open(newPath) && database.transaction(fill);
    database.close();
    return made && moveWithJournals(newPath, path);
}

/// The rows that could be read from a damaged file.
struct Salvage {
    Values rows;
    /// How many rows the file's pages say that they hold, if that could be read.
    std::optional<std::int64_t> rowCount;
    bool isWhole = false;
};

/// A table WITHOUT ROWID is one b-tree in the order of its keys, so a scan walks the pages in that order. Every row is
/// taken to be read when the scan reaches the end with no error, each key comes after the one before it, key and value
/// are text, as this file writes them, and the rows are as many as `count(*)` gives: that adds up the count of cells
/// in each page's header, and parses no cell. A cell pointer that is damaged leads to another row, which then comes
/// twice and out of order, or to bytes that are not a row, which stop the scan or read as a row of NULLs, as the zeros
/// of a page that is cut short do; a damaged page stops the scan. What this can't see is a page header whose
/// count of cells is itself damaged, and bytes that happen to read as a row in its right place. A full check of the
/// file is no help here: it fails on any damage at all, even where every row can still be read.
Salvage salvageRows(const std::string& path) {
    Salvage salvage;
    Database damaged;
    bool inOrder = true;
    bool allText = true;
    const auto take = [&](const Database::Row& row) {
        if (!row.isText(0) || !row.isText(1)) {
            allText = false;
            return;
        }
        std::string key(row.text(0));
        inOrder = inOrder && (salvage.rows.empty() || salvage.rows.rbegin()->first < key);
        salvage.rows.insert_or_assign(std::move(key), std::string(row.text(1)));
    };
    const auto count = [&](const Database::Row& row) { salvage.rowCount = row.integer(0); };

    // A connection that only reads makes the journals of a file in WAL mode if they are missing, and leaves them.
    const bool hadJournals = hasJournals(path);
    bool readToTheEnd = false;
    if (damaged.openToRead(path)) {
        damaged.query(kCountRows, {}, count);
        readToTheEnd = damaged.query(kSelectAll, {}, take);
        damaged.close();
    }
    if (!hadJournals) {
        for (const char* suffix : kJournalSuffixes) ::unlink((path + suffix).c_str());
    }
    salvage.isWhole = readToTheEnd && allText && inOrder && salvage.rowCount == std::ssize(salvage.rows);
    return salvage;
}

/// Renames the file and its journals to a name that no earlier casualty has taken, and gives that name.
std::optional<std::string> setAside(const std::string& path) {
    const std::string newPath = unreadableCopyName(path);
    return moveWithJournals(path, newPath) ? std::optional(newPath) : std::nullopt;
}

void reportSetAside(const std::string& path, const std::string& keptAs, Condition condition, const Salvage& salvage) {
    const std::size_t read = salvage.rows.size();
    if (condition == Condition::WithoutTable) {
        logError("{} holds no saved values: it is kept as {}, and the game starts afresh", path, keptAs);
    } else if (salvage.isWhole) {
        logError(
            "cannot read {}, but all {} of its rows read: it is kept as {}, and the game goes on with a new save "
            "of them",
            path, read, keptAs);
    } else if (salvage.rowCount > static_cast<std::int64_t>(read)) {
        logError("cannot read {}: {} of its {} rows read, so it is kept as {}, and the game starts afresh", path, read,
                 *salvage.rowCount, keptAs);
    } else if (read > 0) {
        logError("cannot read {}: {} rows read, not all of them, so it is kept as {}, and the game starts afresh", path,
                 read, keptAs);
    } else {
        logError("cannot read {}: none of its rows read, so it is kept as {}, and the game starts afresh", path,
                 keptAs);
    }
}

bool beginAndLoad(Database& database, const std::string& path, const Values& rows, Values& values) {
    return begin(database, path, rows) && load(database, path, values) == Condition::Sound;
}

/// Opens the file, or else keeps a damaged one aside and begins a new one, with all of its rows where they all read.
SavedValues::OpenResult loadOrBeginAgain(Database& database, const std::string& path, Values& values) {
    using enum SavedValues::OpenResult;
    const std::optional<off_t> size = sizeOf(path);
    if (!size) return beginAndLoad(database, path, {}, values) ? Opened : Failed;

    const Condition condition = load(database, path, values);
    if (condition == Condition::Sound) return Opened;
    if (condition == Condition::Unavailable) return Failed;
    // A file of no bytes holds nothing to keep.
    if (condition == Condition::WithoutTable && *size == 0) {
        if (!beginAndLoad(database, path, {}, values)) return Failed;
        logError("{} was empty, as a power cut can leave it: the game starts afresh", path);
        return StartedAfresh;
    }

    const Salvage salvage = condition == Condition::Unreadable ? salvageRows(path) : Salvage{};
    const std::optional<std::string> keptAs = setAside(path);
    if (!keptAs || !beginAndLoad(database, path, salvage.isWhole ? salvage.rows : Values{}, values)) return Failed;
    reportSetAside(path, *keptAs, condition, salvage);
    return salvage.isWhole ? Recovered : StartedAfresh;
}

bool isRegularFile(const FileDescriptor& file) {
    struct stat status {};
    return ::fstat(file.get(), &status) == 0 && S_ISREG(status.st_mode);
}

/// The system drops the lock when the process ends, however it ends, so a lock file that stays is never a stale lock.
/// Only a file will do: a folder that can be written but not read, such as one of mode 0300, can't be opened to lock.
SavedValues::OpenResult lockFolder(const std::string& folder, FileDescriptor& lock) {
    using enum SavedValues::OpenResult;
    const std::string path = pathIn(folder, SavedValues::kLockFileName);
    // Reading is enough for a lock, and works on a lock file that another user's game made. Without O_NONBLOCK, a
    // FIFO in its place would hold the start until something wrote to it.
    lock = FileDescriptor(::open(path.c_str(), O_RDONLY | O_CREAT | O_NONBLOCK | O_CLOEXEC, kLockFileMode));
    if (lock && !isRegularFile(lock)) {
        logError("cannot lock {}: it is not a regular file", path);
        return Failed;
    }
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
    const OpenResult result = loadOrBeginAgain(file->database, path, loaded);
    if (result == OpenResult::Failed) {
        logError("cannot save to {}: {}", path, file->database.error());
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
