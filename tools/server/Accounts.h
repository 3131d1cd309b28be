#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/io/Database.h"
#include "server/TurnLock.h"

namespace server {

/// What the service remembers of its players, in one SQLite file. Any thread may call. Every failure is logged, in a
/// line a minute at most while failures repeat (WarningThrottle).
class Accounts {
public:
    enum class Registration { New, Known, Failed };

    struct LevelRecord {
        std::string userId;
        std::string version;
        std::string levelVersion;
        std::string json;
    };

    static constexpr auto kFileName = "server.db";

    bool open(const std::string& folder);

    /// A known player keeps what was given when they first came.
    Registration registerUser(const std::string& userId, const std::string& info);
    bool storeSave(const std::string& userId, const std::string& save);
    /// Hands the save to `take` as it is read, and not at all for a player who has none. False if the file could not
    /// be read.
    bool findSave(const std::string& userId, const std::function<void(std::string_view)>& take);
    bool addLevelRecord(const LevelRecord& record);

private:
    bool checked(bool ok);

    /// Whoever asks first goes first, so that a run of pulls keeps no other call waiting.
    TurnLock databaseTurns_;
    engine::Database database_;
};

}  // namespace server
