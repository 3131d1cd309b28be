/*
 * Keeps players, saves and level records in SQLite; each public call but open() holds one turn at
 * the database for all its steps, so open() must be done before the others start. A save is read
 * over many turns: its SaveReader remembers a replacement count from readers_, storeSave() raises
 * that count, and read() stops once they differ. Where both locks are needed, the turn is taken
 * before readersMutex_, never after it.
 */
#include "server/Accounts.h"

#include <optional>
#include <utility>

#include "server/WarningThrottle.h"

namespace server {
namespace {

using engine::Database;

/// Every call can fail the same way, as when the disk is full: a line a minute says so.
constexpr std::string_view kDatabaseFailure = "a database call that failed";

Database::ValueAt saveAt(std::int64_t row) {
    return {"saves", "save", row};
}

// A table that exists is left as it is, so a column added here doesn't reach an older file. The
// inserts give values by position and rely on this column order.
constexpr const char* kTables[] = {
    "CREATE TABLE IF NOT EXISTS users (uid TEXT PRIMARY KEY, info TEXT)",
    "CREATE TABLE IF NOT EXISTS saves (uid TEXT PRIMARY KEY, save TEXT)",
    "CREATE TABLE IF NOT EXISTS level_records (uid TEXT, version TEXT, sub_version TEXT, record TEXT)",
};

}  // namespace

bool Accounts::open(const std::string& folder) {
    bool ok = database_.open(folder + "/" + kFileName);
    for (const char* table : kTables) ok = ok && database_.execute(table);
    return checked(ok);
}

Accounts::Registration Accounts::registerUser(const std::string& userId, const std::string& info) {
    const std::lock_guard lock(databaseTurns_);
    bool isKnown = false;
    // The row's callback runs only for a known player, and then the insert is skipped. A failed
    // query skips it too, so that failure isn't taken for a new player.
    const bool ok = database_.query("SELECT 1 FROM users WHERE uid = ?", {userId}, [&](const Database::Row&) {
        isKnown = true;
    }) && (isKnown || database_.execute("INSERT INTO users VALUES (?, ?)", {userId, info}));
    if (!checked(ok)) return Registration::Failed;
    return isKnown ? Registration::Known : Registration::New;
}

bool Accounts::storeSave(const std::string& userId, const std::string& save) {
    const std::lock_guard lock(databaseTurns_);
    if (!checked(database_.execute("REPLACE INTO saves VALUES (?, ?)", {userId, save}))) return false;
    // REPLACE deletes the old row and inserts another, perhaps under another rowid, so readers of
    // the old one must stop. Noting it within the same turn leaves no gap in which a reader could
    // see the new save with the old count.
    noteReplaced(userId);
    return true;
}

bool Accounts::findSave(const std::string& userId, std::unique_ptr<SaveReader>& found) {
    const std::lock_guard lock(databaseTurns_);
    // May destroy an earlier reader, which is fine while the turn is held: its destructor takes
    // only readersMutex_.
    found.reset();
    std::optional<std::int64_t> row;
    // The type alone is read, not the save; a NULL left by hand is no save, as an empty one is.
    const bool isFound = database_.query("SELECT rowid FROM saves WHERE uid = ? AND typeof(save) IN ('text', 'blob')",
                                         {userId}, [&](const Database::Row& result) { row = result.integer(0); });
    if (!checked(isFound)) return false;
    if (!row) return true;
    std::size_t size = 0;
    if (!checked(database_.sizeOf(saveAt(*row), size))) return false;
    // The reader registers itself within this turn, so no push can slip in between finding the row
    // and watching it. An empty save leaves null, as a missing one does.
    if (size > 0) found.reset(new SaveReader(*this, userId, *row, size));
    return true;
}

bool Accounts::addLevelRecord(const LevelRecord& record) {
    const std::lock_guard lock(databaseTurns_);
    return checked(database_.execute("INSERT INTO level_records VALUES (?, ?, ?, ?)",
                                     {record.userId, record.version, record.levelVersion, record.json}));
}

// replacedBefore_ is declared last, so userId_ is already set when startReading() uses it. The
// Accounts must outlive its readers.
Accounts::SaveReader::SaveReader(Accounts& accounts, std::string userId, std::int64_t row, std::size_t size)
    : accounts_(accounts),
      userId_(std::move(userId)),
      row_(row),
      size_(size),
      replacedBefore_(accounts_.startReading(userId_)) {}

Accounts::SaveReader::~SaveReader() {
    accounts_.stopReading(userId_);
}

Accounts::SaveReader::Part Accounts::SaveReader::read(std::size_t offset, std::span<char> into) {
    const std::lock_guard lock(accounts_.databaseTurns_);
    // A push replaces a save only in its own turn, so the save can't change between this look and the read.
    if (accounts_.timesReplaced(userId_) != replacedBefore_) return Part::Replaced;
    return accounts_.checked(accounts_.database_.readPart(saveAt(row_), offset, into)) ? Part::Read : Part::Failed;
}

// Readers of one save share an entry. If A starts at 0, a push makes it 1 and B then starts at 1,
// A's next read reports Replaced while B reads on.
std::uint64_t Accounts::startReading(const std::string& userId) {
    const std::lock_guard lock(readersMutex_);
    Readers& readers = readers_[userId];
    ++readers.count;
    return readers.replaced;
}

void Accounts::stopReading(const std::string& userId) {
    const std::lock_guard lock(readersMutex_);
    const auto found = readers_.find(userId);
    // With the last reader gone nobody remembers an old count, so a later entry may start from 0
    // again.
    if (--found->second.count == 0) readers_.erase(found);
}

std::uint64_t Accounts::timesReplaced(const std::string& userId) {
    const std::lock_guard lock(readersMutex_);
    // The entry must exist: the reader that asks has held it since its construction.
    return readers_.find(userId)->second.replaced;
}

void Accounts::noteReplaced(const std::string& userId) {
    const std::lock_guard lock(readersMutex_);
    if (const auto found = readers_.find(userId); found != readers_.end()) ++found->second.replaced;
}

// Called before the turn ends, so that error() still tells of the call that failed.
bool Accounts::checked(bool ok) {
    if (!ok) clientCausedWarnings().error(kDatabaseFailure, "{}: {}", kFileName, database_.error());
    return ok;
}

}  // namespace server
