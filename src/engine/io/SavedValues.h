#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Service.h"
#include "engine/io/Refusal.h"

namespace engine {

/// The player's saved state: text values by key, with typed accessors. Reads and writes touch memory only. The director
/// commits each tick's changes as one transaction, so a crash never leaves half a purchase on disk.
/// Until `open` is called the values live in memory alone, which is all that most tests need.
class SavedValues : public Service<SavedValues> {
public:
    enum class OpenResult {
        Opened,
        Recovered,      ///< The file was damaged, yet rows of it read. It was kept aside under another name, and
                        ///< a new one holds the rows that read; the others are at their defaults.
        StartedAfresh,  ///< None of the file's rows read, or it was empty. A new one was begun, and the old one,
                        ///< unless empty, kept aside under another name.
        InUse,          ///< Another running game has this folder.
        Failed,         ///< The folder or file is read-only, the disk is full, or the lock can't be taken. What
                        ///< was saved is untouched.
    };

    static constexpr auto kFileName = "saved.db";
    /// Held by the running game that has the folder.
    static constexpr auto kLockFileName = "saved.db.lock";

    SavedValues();
    ~SavedValues();

    /// Loads what is saved in an existing folder; values set beforehand win over it. Any result but Opened is logged.
    OpenResult open(const std::string& folder);
    /// Why the last `open` gave InUse or Failed, in the line that it logged.
    const std::optional<Refusal>& refusal() const { return refusal_; }

    std::optional<std::string> find(std::string_view key) const;
    // The fallback stands in for a value that is absent, or is not of the type asked for.
    std::string getString(std::string_view key, std::string_view fallback = {}) const;
    int getInt(std::string_view key, int fallback = 0) const;
    float getFloat(std::string_view key, float fallback = 0) const;
    bool getBool(std::string_view key, bool fallback = false) const;

    void setString(std::string_view key, std::string_view value);
    void setInt(std::string_view key, int value);
    void setFloat(std::string_view key, float value);
    void setBool(std::string_view key, bool value);

    /// Writes what has changed. On failure it says so once, and keeps the changes for the next attempt.
    bool commit();
    bool hasUnsavedChanges() const { return !changed_.empty(); }
    /// Runs `then` once what has been set so far is on disk: after the next commit that succeeds. Without a file, at
    /// the next commit. For what is written beside this file and must never be ahead of it.
    void whenSaved(std::function<void()> then);

    /// A run of commits that fail, from the first to the next one that succeeds.
    struct Failure {
        /// For the player: "the disk is full", "the folder can't be written", or else what the database said.
        std::string reason;
        /// On the calendar clock. Everything set since then is unsaved.
        std::int64_t since = 0;
    };
    /// While commits fail.
    const std::optional<Failure>& failure() const { return failure_; }
    /// Called in each commit that fails after one that succeeded, or first of all.
    void setOnFailing(std::function<void()> onFailing) { onFailing_ = std::move(onFailing); }

private:
    struct File;

    bool writeChanges();
    /// One transaction.
    bool storeChanges();
    void refuse(Refusal refusal);
    void noteFailure();

    std::map<std::string, std::string, std::less<>> values_;
    std::set<std::string> changed_;
    std::unique_ptr<File> file_;
    std::vector<std::function<void()>> waitingForCommit_;
    std::optional<Failure> failure_;
    std::optional<Refusal> refusal_;
    std::function<void()> onFailing_;
};

}  // namespace engine
