#include "server/Accounts.h"

#include "server/WarningThrottle.h"

namespace server {
namespace {

using engine::Database;

/// Every call can fail the same way, as when the disk is full: a line a minute says so.
constexpr std::string_view kDatabaseFailure = "a database call that failed";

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
    const bool ok = database_.query("SELECT 1 FROM users WHERE uid = ?", {userId}, [&](const Database::Row&) {
        isKnown = true;
    }) && (isKnown || database_.execute("INSERT INTO users VALUES (?, ?)", {userId, info}));
    if (!checked(ok)) return Registration::Failed;
    return isKnown ? Registration::Known : Registration::New;
}

bool Accounts::storeSave(const std::string& userId, const std::string& save) {
    const std::lock_guard lock(databaseTurns_);
    return checked(database_.execute("REPLACE INTO saves VALUES (?, ?)", {userId, save}));
}

bool Accounts::findSave(const std::string& userId, const std::function<void(std::string_view)>& take) {
    const std::lock_guard lock(databaseTurns_);
    const auto found = [&](const Database::Row& row) {
        if (!row.text(0).empty()) take(row.text(0));
    };
    return checked(database_.query("SELECT save FROM saves WHERE uid = ?", {userId}, found));
}

bool Accounts::addLevelRecord(const LevelRecord& record) {
    const std::lock_guard lock(databaseTurns_);
    return checked(database_.execute("INSERT INTO level_records VALUES (?, ?, ?, ?)",
                                     {record.userId, record.version, record.levelVersion, record.json}));
}

bool Accounts::checked(bool ok) {
    if (!ok) clientCausedWarnings().error(kDatabaseFailure, "{}: {}", kFileName, database_.error());
    return ok;
}

}  // namespace server
