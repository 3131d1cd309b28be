#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/io/FileKind.h"
#include "engine/io/Refusal.h"
#include "engine/io/SavedValues.h"

namespace engine {

class Database;

/// The calls to the system by which a repair keeps, places, removes and syncs files. Each gives false, with errno set,
/// where the system refused. Tests stand in for them, to fail or kill a repair at each one.
class FileCalls {
public:
    virtual ~FileCalls() = default;
    /// A second name for the same file.
    virtual bool link(const std::string& from, const std::string& to);
    /// For a file system that has no links: a copy of the bytes, on the disk once this returns, made under a name of
    /// its own and then renamed, so that a copy cut short never has this name.
    virtual bool copy(const std::string& from, const std::string& to);
    /// All of the file's bytes, not through a link.
    virtual bool read(const std::string& path, std::string& bytes);
    virtual bool rename(const std::string& from, const std::string& to);
    /// True if there is no such file afterwards, whether or not there was one.
    virtual bool remove(const std::string& path);
    /// Waits until the file's bytes are on the disk.
    virtual bool syncFile(const std::string& path);
    /// Waits until the names in the folder are on the disk. A folder that may be written but not read (mode 0300)
    /// can't be opened for this, and some file systems refuse it (EINVAL).
    virtual bool syncFolder(const std::string& path);
};

using SavedRows = std::map<std::string, std::string, std::less<>>;

/// Opens `saved.db` for SavedValues, making it where there is none, and repairs it where it is damaged: every row that
/// still reads goes into a new save, which is made whole as `saved.db.new`; the damaged file is kept aside under a
/// second name, and only then does the new save take its place. So at every moment the next start finds the profile,
/// in the damaged file or in a whole new save. A start that finds a whole new save where the file is missing or
/// damaged takes it up; beside a file that reads soundly it is set aside. One that is not whole is removed. A repair
/// that can't finish leaves the damaged file where it was, for the next start to repair. Anything at these names that
/// is not a regular file is never opened, moved or removed: the start refuses it, or goes on without it where the file
/// reads soundly.
class SaveRepair {
public:
    SaveRepair(Database& database, const std::string& path, FileCalls& calls);

    /// The database is left open on the file, and `rows` holds what it holds. Results are as SavedValues::open's.
    SavedValues::OpenResult open(SavedRows& rows);
    /// Why `open` failed, in one line for the log that names the file and the call that failed, with its error.
    const std::string& failure() const { return failure_.line; }
    /// What a player can do about it.
    RefusalKind failureKind() const { return failure_.kind; }

private:
    bool removeSecondNameOfTheFile();
    std::optional<SavedValues::OpenResult> finishOrClearNewSave(FileKind newSaveKind, SavedRows& rows);
    void leaveNewSaveBesideSoundFile(FileKind newSaveKind);
    /// Keeps why, for `failure()`.
    SavedValues::OpenResult refuse(Refusal why);
    SavedValues::OpenResult finishRepairCutShort(SavedRows& rows);
    SavedValues::OpenResult beginAfresh(SavedRows& rows);
    SavedValues::OpenResult beginAfreshInPlaceOfAnEmptyFile(SavedRows& rows);
    /// What a damaged file was found to hold: a table of ours that SQLite finds damaged, or none that it can see.
    enum class Holding { ATable, NoTable };
    SavedValues::OpenResult repair(Holding holding, SavedRows& rows);

    /// What a new save found at the start is.
    enum class NewSave { Whole, NotWhole, CantTell };
    bool foldJournals(const std::string& path);
    NewSave judgeNewSave();
    bool makeNewSave(const SavedRows& rows);
    bool putNewSaveInPlace();
    std::optional<std::string> keepDamagedFileAside();
    bool keepAs(const std::string& from, const std::string& to);
    bool removeUnfinishedCopies(const std::string& keptAs);
    bool removeJournalsThatHoldNothing(const std::string& keptAs);
    bool removeNewSave();
    bool readPlacedSave(SavedRows& rows);
    /// Keeps why the system refused a call, as "<what> <path>: <the system's error>", for `failure()`, and gives false.
    bool noteRefusal(std::string_view what, const std::string& path);
    /// Only a file's own sync that fails stops a repair: one of the folder is logged once, and the repair goes on.
    void syncFolder();

    Database& database_;
    const std::string path_;
    const std::string newPath_;
    FileCalls& calls_;
    Refusal failure_;
    bool saidFolderCantBeSynced_ = false;
};

}  // namespace engine
