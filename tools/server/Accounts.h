#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <span>
#include <string>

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
    /// A save that is read a part at a time, as its client takes it, so that nothing holds a whole copy of it. Every
    /// part is of the save that was found: once a push replaces it, no later part is read. Any thread may read or free
    /// it, one at a time.
    class SaveReader {
    public:
        enum class Part { Read, Replaced, Failed };

        ~SaveReader();
        SaveReader(const SaveReader&) = delete;
        SaveReader& operator=(const SaveReader&) = delete;

        std::size_t size() const { return size_; }
        /// Fills `into` from the save's bytes at `offset`. Slow: it waits for its turn at the database.
        Part read(std::size_t offset, std::span<char> into);

    private:
        friend class Accounts;
        SaveReader(Accounts& accounts, std::string userId, std::int64_t row, std::size_t size);

        Accounts& accounts_;
        const std::string userId_;
        const std::int64_t row_;
        const std::size_t size_;
        const std::uint64_t replacedBefore_;
    };

    /// The save, to be read in parts; null for a player who has none. False if the file could not be read.
    bool findSave(const std::string& userId, std::unique_ptr<SaveReader>& found);
    bool addLevelRecord(const LevelRecord& record);

private:
    /// How often a save that is being read has been replaced since its first reader found it.
    struct Readers {
        int count = 0;
        std::uint64_t replaced = 0;
    };

    bool checked(bool ok);
    std::uint64_t startReading(const std::string& userId);
    void stopReading(const std::string& userId);
    std::uint64_t timesReplaced(const std::string& userId);
    void noteReplaced(const std::string& userId);

    /// Whoever asks first goes first, so that a run of pulls keeps no other call waiting.
    TurnLock databaseTurns_;
    engine::Database database_;
    /// Only for the saves that are being read. Apart from the database's turns, so that a reader that its connection
    /// drops never waits for one.
    std::mutex readersMutex_;
    std::map<std::string, Readers, std::less<>> readers_;
};

}  // namespace server
