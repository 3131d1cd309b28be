/*
 * Checks that a damaged save is repaired without losing a row, and that a start cut short or
 * refused at any tried point leaves the profile for the next one. The tests lay out a home byte by
 * byte, run a repair or a whole start with one fault arranged, then remove the fault and start
 * again. Faults come in at four levels: the repair's own file calls, SQLite's allocator, SQLite's
 * reads, and the program's `lstat`. Most sweeps first run without a fault to count the calls, then
 * repeat the run with the fault at each position. Several of the fault classes keep static state,
 * so one of a kind may live at a time.
 */
#include "engine/io/SaveRepair.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <filesystem>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/io/Database.h"
#include "engine/io/FileKind.h"
#include "support/engine/EngineTest.h"
#include "support/files/FullDisk.h"
#include "support/files/TempDir.h"

namespace engine {
namespace {

using enum SavedValues::OpenResult;
using testing::AnyOf;
using testing::HasSubstr;

constexpr auto kLevelKey = "UserDefault_TopLevelId";
constexpr auto kGemsKey = "UserDefault_PrimaryCurrency";
constexpr int kLevel = 22;
constexpr int kGems = 10;

/// The table's page begins one page into the file; its count of free fragments can be damaged with every row still
/// there to read.
constexpr std::size_t kFreeFragmentCount = 4096 + 7;
// Flipping bits with XOR changes the byte whatever it held: a count of 0 becomes 15.
constexpr char kFlippedBits = 0x0F;

/// Stands in for the repair's file calls, and at one of them kills the game, fails, or fills the disk from then on,
/// which the making of a new save is the first to meet; or else fails every sync of the folder, or kills the game in
/// the middle of the copy that keeps a damaged file aside. Every call is noted, by
/// its name and the file that it is for.
class FaultyFileCalls : public FileCalls {
public:
    enum class Fault { None, Kill, Fail, FillTheDisk, FailEveryFolderSync, KillInTheCopy };

    // Calls are numbered from 0, so this position is never reached and the object just notes the
    // calls.
    static constexpr int kNowhere = -1;

    FaultyFileCalls(Fault fault, int at, bool hasLinks) : fault_(fault), at_(at), hasLinks_(hasLinks) {}

    bool link(const std::string& from, const std::string& to) override {
        // EPERM is what a file system without hard links answers. The refused call is not noted,
        // so positions counted with links don't fit a run without them: count and fault with the
        // same setting.
        if (!hasLinks_) {
            errno = EPERM;
            return false;
        }
        return reached("link", to) && FileCalls::link(from, to);
    }
    bool copy(const std::string& from, const std::string& to) override {
        // The limit holds for the whole process from here on, so this fault belongs in a child
        // process, as EXPECT_EXIT gives it.
        if (fault_ == Fault::KillInTheCopy) killAtAWritePast(kPartOfTheFile);
        return reached("copy", to) && FileCalls::copy(from, to);
    }
    bool read(const std::string& path, std::string& bytes) override {
        return reached("read", path) && FileCalls::read(path, bytes);
    }
    bool rename(const std::string& from, const std::string& to) override {
        return reached("rename", from) && FileCalls::rename(from, to);
    }
    bool remove(const std::string& path) override { return reached("remove", path) && FileCalls::remove(path); }
    bool syncFile(const std::string& path) override { return reached("sync", path) && FileCalls::syncFile(path); }
    bool syncFolder(const std::string& path) override {
        // Fails before the call is noted, so folder syncs are absent from calls() under this
        // fault.
        if (fault_ == Fault::FailEveryFolderSync) {
            errno = EINVAL;
            return false;
        }
        return reached("sync", path) && FileCalls::syncFolder(path);
    }

    const std::vector<std::string>& calls() const { return calls_; }

private:
    /// Less than the damaged file, which is two pages.
    static constexpr rlim_t kPartOfTheFile = 4096;

    /// The system kills a process that writes past its limit on file sizes, unless it ignores the signal.
    static void killAtAWritePast(rlim_t size) {
        std::signal(SIGXFSZ, SIG_DFL);
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        // Just the soft limit is lowered. The damaged file is 8192 bytes, so its copy is stopped
        // half way.
        limit.rlim_cur = size;
        setrlimit(RLIMIT_FSIZE, &limit);
    }

    bool reached(std::string_view call, const std::string& path) {
        // Compared before the call is noted, so `at_` is the index that the call is about to get
        // in calls().
        const bool isTheFault = std::ssize(calls_) == at_;
        // A path that ends in a slash has no file name, and so a folder's sync is noted as "sync
        // the folder", the text that isFolderSync() looks for.
        const std::string file = std::filesystem::path(path).filename().string();
        calls_.push_back(fmt::format("{} {}", call, file.empty() ? "the folder" : file));
        if (!isTheFault) return true;
        switch (fault_) {
            case Fault::None:
            case Fault::FailEveryFolderSync:
            case Fault::KillInTheCopy: break;
            case Fault::Kill: std::raise(SIGKILL); break;
            case Fault::Fail: errno = ENOSPC; return false;
            // The call itself still goes ahead and is the first to meet the full disk; it is not
            // failed here.
            case Fault::FillTheDisk: fullDisk_.emplace(); break;
        }
        return true;
    }

    Fault fault_;
    int at_;
    bool hasLinks_;
    std::vector<std::string> calls_;
    // Empty until the fault is reached, and then held until this object goes. The next start must
    // come after that, or it would find the disk full too.
    std::optional<support::FullDisk> fullDisk_;
};

/// While it lives, every allocation of SQLite's from the given one on fails, as on a system with no memory left to
/// give.
class MemoryRunsOut {
public:
    static constexpr std::int64_t kNever = std::numeric_limits<std::int64_t>::max();

    // SQLite takes a new allocator only while it is shut down, so the allocator is changed between
    // a shutdown and an initialize. Every connection must be closed before one of these is made
    // and again before it goes, which is why the tests keep the Database inside its lifetime.
    explicit MemoryRunsOut(std::int64_t theOneToFail) {
        sqlite3_initialize();
        sqlite3_shutdown();
        sqlite3_config(SQLITE_CONFIG_GETMALLOC, &systemMethods);
        // Starts as a copy of the system's methods and replaces two of them. Freeing and sizing
        // stay as they were, since the memory that is granted still comes from the system's
        // allocator.
        sqlite3_mem_methods failing = systemMethods;
        failing.xMalloc = [](int size) { return isGranted() ? systemMethods.xMalloc(size) : nullptr; };
        failing.xRealloc = [](void* memory, int size) {
            return isGranted() ? systemMethods.xRealloc(memory, size) : nullptr;
        };
        // Set before SQLite starts again, so that whatever it allocates while starting is counted
        // and can be the one refused.
        failingOne = theOneToFail;
        count = 0;
        sqlite3_config(SQLITE_CONFIG_MALLOC, &failing);
        sqlite3_initialize();
    }
    ~MemoryRunsOut() {
        // The same order as in the constructor: shut down, put the allocator back, start again.
        // Without it, later tests would go on allocating through the counting functions.
        sqlite3_shutdown();
        sqlite3_config(SQLITE_CONFIG_MALLOC, &systemMethods);
        sqlite3_initialize();
    }
    MemoryRunsOut(const MemoryRunsOut&) = delete;
    MemoryRunsOut& operator=(const MemoryRunsOut&) = delete;

    /// How many were asked for while it lived.
    static std::int64_t allocations() { return count; }

private:
    // Numbers the requests from 0 and refuses the one whose number is `failingOne`. With 2,
    // requests 0 and 1 are granted, request 2 gets null and request 3 is granted again.
    static bool isGranted() { return count++ != failingOne; }

    // Static because SQLite calls plain function pointers, which can carry no object. The count
    // outlasts the object, until the next one sets it to 0.
    static inline sqlite3_mem_methods systemMethods{};
    static inline std::int64_t failingOne = kNever;
    static inline std::int64_t count = 0;
};

/// While it lives, SQLite's reads of one file fail with EIO from the given one on, counting from 1, as on a disk that
/// has begun to fail, or up to another one only, as on a disk that failed for a moment. Every read of it is counted.
/// A failed read may also leave no error of the system's at all, as some drivers do.
class ReadsFail {
public:
    static constexpr std::int64_t kNever = std::numeric_limits<std::int64_t>::max();

    // The file must exist by now, since it is known from here on by its inode and not by its name.
    // Reads keep failing after it is renamed or given a second name, while a new file put at the
    // old name is read as usual.
    ReadsFail(const std::string& path, std::int64_t from, std::int64_t until = kNever, int error = EIO) {
        struct stat status {};
        ::stat(path.c_str(), &status);
        file = status.st_ino;
        firstToFail = from;
        lastToFail = until;
        failedWith = error;
        count = 0;
        for (const char* call : kReadCalls) {
            systemLayer()->xSetSystemCall(systemLayer(), call, reinterpret_cast<sqlite3_syscall_ptr>(&failingRead));
        }
    }
    ~ReadsFail() {
        // A null pointer makes SQLite go back to its own default for that call.
        for (const char* call : kReadCalls) systemLayer()->xSetSystemCall(systemLayer(), call, nullptr);
    }
    ReadsFail(const ReadsFail&) = delete;
    ReadsFail& operator=(const ReadsFail&) = delete;

    static std::int64_t reads() { return count; }

private:
    /// SQLite reads through one or the other, as it was built.
    static constexpr std::array kReadCalls = {"pread", "pread64"};

    static sqlite3_vfs* systemLayer() { return sqlite3_vfs_find(nullptr); }

    static ssize_t failingRead(int descriptor, void* bytes, std::size_t size, off_t offset) {
        struct stat status {};
        // The count goes up only for the chosen file, because the inode is compared before
        // `++count`. With `from` and `until` both 3, reads 1 and 2 pass, read 3 fails and read 4
        // passes again; with kNever as `from`, reads are counted and none fails.
        if (::fstat(descriptor, &status) == 0 && status.st_ino == file && ++count >= firstToFail &&
            count <= lastToFail) {
            // Zero is a valid choice here: the read then returns -1 with no error to explain it.
            errno = failedWith;
            return -1;
        }
        return ::pread(descriptor, bytes, size, offset);
    }

    static inline ino_t file = 0;
    static inline std::int64_t firstToFail = kNever;
    static inline std::int64_t lastToFail = kNever;
    static inline int failedWith = EIO;
    static inline std::int64_t count = 0;
};

/// While it lives, the system's look at one name, without following a link, fails with EIO, as on a disk that has
/// begun to fail; every other name is looked at as usual. The `lstat` of this program stands in for the system's.
class LookFails {
public:
    explicit LookFails(const std::string& path) { failing() = path; }
    ~LookFails() { failing().clear(); }
    LookFails(const LookFails&) = delete;
    LookFails& operator=(const LookFails&) = delete;

    // Names are compared as text, so the path must be spelled just as the code under test spells
    // it. An empty name stands for no failure at all, which is the state outside a LookFails.
    static bool fails(const char* path) { return !failing().empty() && failing() == path; }

private:
    static std::string& failing() {
        // Made on first use, because `lstat` below serves the whole program and may be called
        // before the statics of this file are set up.
        static std::string path;
        return path;
    }
};

/// The one call that fails without stopping a repair.
bool isFolderSync(std::string_view call) {
    return call == "sync the folder";
}

/// Leaves at `path` a new save as a game killed in the middle of its first transaction leaves it: some pages written,
/// and the journal that rolls them back, which no process holds any more.
void leaveSaveCutShortInItsTransaction(const std::string& path) {
    const support::TempDir making;
    const std::string made = making.path("made.db");
    sqlite3* connection = nullptr;
    ASSERT_EQ(sqlite3_open(made.c_str(), &connection), SQLITE_OK);
    // A cache of one page spills every page that the transaction writes to the file at once.
    const auto run = [&](const char* sql) { return sqlite3_exec(connection, sql, nullptr, nullptr, nullptr); };
    // The forty values are 500 random bytes in hex, 1000 characters each, so about 40000
    // characters go into 4096-byte pages and far outgrow a cache of one. DELETE mode keeps the
    // undo record in a "-journal" file beside the save.
    ASSERT_EQ(run("PRAGMA journal_mode = DELETE; PRAGMA cache_size = 1; BEGIN;"
                  "CREATE TABLE saved (key TEXT PRIMARY KEY, value TEXT) WITHOUT ROWID;"
                  "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 40)"
                  "INSERT INTO saved SELECT 'key' || i, hex(randomblob(500)) FROM n;"),
              SQLITE_OK);
    ASSERT_TRUE(std::filesystem::exists(made + "-journal"));
    // Both files are copied while the transaction is still open; after a rollback or a commit
    // there would be no journal left to copy.
    std::filesystem::copy_file(made, path);
    // SQLite finds a journal by its name, so the copy must be called after the new path. Since no
    // lock is held on the copies, the next open takes the journal as left by a dead process and
    // rolls it back.
    std::filesystem::copy_file(made + "-journal", path + "-journal");
    run("ROLLBACK");
    sqlite3_close(connection);
}

struct SaveRepairTest : support::EngineTest {
    static SavedValues& values() { return SavedValues::instance(); }

    /// A sound save of the profile in the folder, as a game leaves it.
    static void saveProfile(const std::string& folder, int level, int gems) {
        // An object of its own, which goes at the end of the function and so leaves the home free.
        // Another object that still has the home open would make this one's open be refused as in
        // use.
        SavedValues saved;
        saved.open(folder);
        saved.setInt(kLevelKey, level);
        saved.setInt(kGemsKey, gems);
    }

    /// A profile whose file is damaged, yet every row of it reads.
    std::string makeDamagedProfile() {
        values().open(home.path());
        values().setInt(kLevelKey, kLevel);
        values().setInt(kGemsKey, kGems);
        shutDown();
        // Read after shutDown(), when the save is closed. The damaged bytes are returned and not
        // written back: the home still holds the sound file until startOver() lays the damaged
        // one.
        std::string file = home.read(SavedValues::kFileName);
        file[kFreeFragmentCount] = static_cast<char>(file[kFreeFragmentCount] ^ kFlippedBits);
        return file;
    }

    /// A home with nothing in it, as a first start finds it.
    void emptyHome() {
        // The save is closed before its files are taken away, so no connection is left on a
        // removed file.
        shutDown();
        std::filesystem::remove_all(home.path());
        std::filesystem::create_directories(home.path());
    }

    void startOver(const std::string& savedFile) {
        emptyHome();
        home.write(SavedValues::kFileName, savedFile);
    }

    /// A sound profile whose file then has one byte set to another value.
    std::string makeProfileWithByte(std::size_t at, char value) {
        // Replaces whatever is in the home and leaves the sound save there. Only the returned
        // bytes are damaged.
        emptyHome();
        saveProfile(home.path(), kLevel, kGems);
        std::string file = home.read(SavedValues::kFileName);
        file.at(at) = value;
        return file;
    }

    SavedValues::OpenResult repairWith(FileCalls& calls) {
        // Goes round SavedValues and runs the repair alone. The database is local, so its
        // connection is closed on return and the next start finds the file free.
        Database database;
        SavedRows rows;
        return SaveRepair(database, home.path(SavedValues::kFileName), calls).open(rows);
    }
    SavedValues::OpenResult repairWith(FaultyFileCalls::Fault fault, int at, bool hasLinks) {
        FaultyFileCalls calls(fault, at, hasLinks);
        return repairWith(calls);
    }

    /// Profiles whose every row reads, though SQLite finds the file damaged: in a page of the table, or in the header,
    /// where the rows are read through a copy whose first page is put back.
    std::vector<std::string> damagedFiles() {
        constexpr std::size_t kReadVersion = 19;
        // Byte 19 is flipped to 3, above the read versions 1 and 2 that SQLite accepts, so it
        // refuses to read the file at all, unlike the damage in the table's page.
        return {makeDamagedProfile(), makeProfileWithByte(kReadVersion, 3)};
    }

    /// How many reads of the save a start makes that opens it soundly.
    std::int64_t readsOfASoundStart() {
        // The save must be sound and in its place. It is left open, so a caller has to shut down
        // before laying out another home.
        const ReadsFail counting(home.path(SavedValues::kFileName), ReadsFail::kNever);
        EXPECT_EQ(values().open(home.path()), Opened);
        return ReadsFail::reads();
    }

    /// What the next start finds, as the game opens it.
    void expectTheNextStartHasTheProfile(const std::string& damagedFile) {
        shutDown();
        // Opened means that the interrupted repair had already put the new save in place,
        // Recovered that this start had to repair. The start after it must find nothing left to
        // do.
        EXPECT_THAT(values().open(home.path()), AnyOf(Opened, Recovered));
        EXPECT_EQ(values().getInt(kLevelKey), kLevel);
        EXPECT_EQ(values().getInt(kGemsKey), kGems);
        // Compared inside EXPECT_TRUE so that a mismatch does not print two whole database files.
        EXPECT_TRUE(home.read("saved.db.unreadable") == damagedFile) << "the damaged file is kept aside whole";
        EXPECT_FALSE(home.has("saved.db.new"));
        EXPECT_FALSE(home.has("saved.db.unreadable.copying"));
        shutDown();
        EXPECT_EQ(values().open(home.path()), Opened);
    }

    support::TempDir home;
};

TEST_F(SaveRepairTest, AKillOrAFailureAtAnyStepOfARepairLeavesTheProfileForTheNextStart) {
    using Fault = FaultyFileCalls::Fault;
    const std::pair<Fault, const char*> kFaults[] = {
        {Fault::Kill, "killed"},
        {Fault::Fail, "failed"},
        {Fault::FillTheDisk, "the disk full from"},
    };
    const std::vector<std::string> files = damagedFiles();
    for (const std::string& damagedFile : files) {
        const char* damage = &damagedFile == &files.front() ? "damage that SQLite reads past" : "a damaged header";
        for (const bool hasLinks : {true, false}) {
            startOver(damagedFile);
            // A run without a fault gives the list of calls. It has to be taken anew for each kind
            // of damage and each setting of links, since the position of a call depends on both.
            FaultyFileCalls counting(Fault::None, FaultyFileCalls::kNowhere, hasLinks);
            ASSERT_EQ(repairWith(counting), Recovered);
            const std::vector<std::string> calls = counting.calls();

            for (int at = 0; at < std::ssize(calls); ++at) {
                for (const auto& [fault, name] : kFaults) {
                    SCOPED_TRACE(fmt::format("{} at {} ({}), {}, {}", name, calls[at], at,
                                             hasLinks ? "with links" : "without links", damage));
                    startOver(damagedFile);
                    if (fault == Fault::Kill) {
                        // The child process dies, yet it works on the same folder, so the parent
                        // sees on disk just what a killed game would leave.
                        EXPECT_EXIT(repairWith(fault, at, hasLinks), testing::KilledBySignal(SIGKILL), "");
                    } else if (fault == Fault::Fail) {
                        // A folder that can't be synced does not stop a repair; a failure of any
                        // other call must be reported.
                        EXPECT_EQ(repairWith(fault, at, hasLinks), isFolderSync(calls[at]) ? Recovered : Failed);
                    } else {
                        // Whether the repair still finishes depends on what comes after.
                        repairWith(fault, at, hasLinks);
                    }
                    // The faulty calls are gone by now, and the disk has room again, whichever
                    // fault it was.
                    expectTheNextStartHasTheProfile(damagedFile);
                }
            }
        }
    }
}

TEST_F(SaveRepairTest, AKillInTheMiddleOfTheCopyThatKeepsADamagedFileAsideLeavesNoCopyCutShort) {
    const std::string damagedFile = makeDamagedProfile();
    startOver(damagedFile);
    // Without links the repair has to copy the damaged file aside, and the size limit kills it
    // with SIGXFSZ at 4096 of 8192 bytes. The position is nowhere, as this fault is not tied to a
    // numbered call.
    EXPECT_EXIT(repairWith(FaultyFileCalls::Fault::KillInTheCopy, FaultyFileCalls::kNowhere, false),
                testing::KilledBySignal(SIGXFSZ), "");
    EXPECT_FALSE(home.has("saved.db.unreadable")) << "only a whole copy takes the name";
    expectTheNextStartHasTheProfile(damagedFile);
    // A second copy would mean that the next start took the cut-short one for a file worth
    // keeping.
    EXPECT_FALSE(home.has("saved.db.unreadable-2"));
}

TEST_F(SaveRepairTest, ARepairThatCantFinishLeavesTheDamagedFileInItsPlace) {
    const std::string damagedFile = makeDamagedProfile();
    startOver(damagedFile);
    FaultyFileCalls counting(FaultyFileCalls::Fault::None, FaultyFileCalls::kNowhere, true);
    repairWith(counting);
    // Until this rename has succeeded the damaged file must hold its name. A rename is noted by
    // the name it moves from, hence "saved.db.new".
    const auto rename = std::ranges::find(counting.calls(), "rename saved.db.new");
    ASSERT_NE(rename, counting.calls().end());

    // The rename itself is included, since a failed rename leaves the old file too. Later calls
    // are not tried: by then the new save is in place.
    for (int at = 0; at <= rename - counting.calls().begin(); ++at) {
        if (isFolderSync(counting.calls()[at])) continue;
        SCOPED_TRACE(counting.calls()[at]);
        startOver(damagedFile);
        FaultyFileCalls failing(FaultyFileCalls::Fault::Fail, at, true);
        Database database;
        SavedRows rows;
        SaveRepair repair(database, home.path(SavedValues::kFileName), failing);
        EXPECT_EQ(repair.open(rows), Failed);
        EXPECT_THAT(repair.failure(), HasSubstr("No space left on device"));
        EXPECT_TRUE(home.read(SavedValues::kFileName) == damagedFile) << "the damaged file is in its place";
    }
}

TEST_F(SaveRepairTest, AFolderThatCantBeSyncedIsLoggedOnceAndTheRepairGoesOn) {
    const std::string damagedFile = makeDamagedProfile();
    startOver(damagedFile);
    // Making the damaged profile may have logged something already, so the messages are counted
    // from here.
    const std::size_t problemsBefore = problems().size();
    EXPECT_EQ(repairWith(FaultyFileCalls::Fault::FailEveryFolderSync, FaultyFileCalls::kNowhere, true), Recovered);
    ASSERT_EQ(problems().size(), problemsBefore + 2) << "the folder once, and the repair";
    EXPECT_THAT(problems()[problemsBefore], HasSubstr("cannot sync " + home.path() + "/: Invalid argument"));
    expectTheNextStartHasTheProfile(damagedFile);
}

TEST_F(SaveRepairTest, ADamagedFileThatCantBeReadNowIsLeftForTheNextStart) {
    for (const std::string& damagedFile : damagedFiles()) {
        startOver(damagedFile);
        std::int64_t allocations = 0;
        {
            // Made after startOver(), which closes the game's save, because SQLite is shut down
            // and started again in the constructor.
            const MemoryRunsOut counting(MemoryRunsOut::kNever);
            FileCalls calls;
            ASSERT_EQ(repairWith(calls), Recovered);
            allocations = MemoryRunsOut::allocations();
        }
        // Allocations are numbered from 0, so the last one tried is `allocations` - 1. The home is
        // laid anew for each, as the run before may have changed it.
        for (std::int64_t failing = 0; failing < allocations; ++failing) {
            SCOPED_TRACE(fmt::format("out of memory at allocation {} of {}", failing, allocations));
            startOver(damagedFile);
            SavedValues::OpenResult result{};
            {
                const MemoryRunsOut runsOut(failing);
                FileCalls calls;
                result = repairWith(calls);
            }
            // SQLite can do without some allocations, so a repair may still succeed. What matters
            // is that it ends in one of these two and not in a lost profile.
            EXPECT_THAT(result, AnyOf(Failed, Recovered));
            expectTheNextStartHasTheProfile(damagedFile);
        }
    }
}

TEST_F(SaveRepairTest, ADamagedFileWhoseReadsFailIsLeftForTheNextStart) {
    const std::string damagedFile = makeDamagedProfile();
    startOver(damagedFile);
    std::int64_t reads = 0;
    {
        const ReadsFail counting(home.path(SavedValues::kFileName), ReadsFail::kNever);
        FileCalls calls;
        ASSERT_EQ(repairWith(calls), Recovered);
        reads = ReadsFail::reads();
    }
    // Reads are numbered from 1, so the last one is included. No end is given, so every later read
    // of the damaged file fails as well.
    for (std::int64_t from = 1; from <= reads; ++from) {
        SCOPED_TRACE(fmt::format("EIO from read {} of {}", from, reads));
        startOver(damagedFile);
        SavedValues::OpenResult result{};
        {
            // Bound to the inode of the damaged file; the new save that the repair writes is
            // another file and reads normally.
            const ReadsFail failing(home.path(SavedValues::kFileName), from);
            FileCalls calls;
            result = repairWith(calls);
        }
        EXPECT_THAT(result, AnyOf(Failed, Recovered));
        expectTheNextStartHasTheProfile(damagedFile);
    }
}

TEST_F(SaveRepairTest, AWholeNewSaveThatIsTheOnlyCopyAndCantBeReadNowStays) {
    values().open(home.path());
    values().setInt(kLevelKey, kLevel);
    values().setInt(kGemsKey, kGems);
    shutDown();
    // As an older build left it, killed as it put the new save in place of a damaged file that it had renamed aside.
    std::filesystem::rename(home.path(SavedValues::kFileName), home.path("saved.db.new"));
    {
        // No room for the journals that even a connection that only reads makes.
        const support::FullDisk full;
        FileCalls calls;
        // The new save can't be opened for want of room, which says nothing about whether it is
        // whole, so it must not be thrown away.
        EXPECT_EQ(repairWith(calls), Failed);
    }
    EXPECT_TRUE(home.has("saved.db.new"));
    // Recovered and not Opened: the start had to put the new save in its place first.
    EXPECT_EQ(values().open(home.path()), Recovered);
    EXPECT_EQ(values().getInt(kLevelKey), kLevel);
    EXPECT_EQ(values().getInt(kGemsKey), kGems);
}

TEST_F(SaveRepairTest, AWholeNewSaveLeftByARepairIsTakenUp) {
    const std::string damagedFile = makeDamagedProfile();
    struct Case {
        const char* left;
        bool damagedFileInPlace;
    };
    // Earlier builds renamed the damaged file aside before the new save was in place, and could be killed in between.
    const Case cases[] = {
        {.left = "the damaged file in its place", .damagedFileInPlace = true},
        {.left = "the damaged file renamed aside", .damagedFileInPlace = false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.left);
        startOver(damagedFile);
        FaultyFileCalls counting(FaultyFileCalls::Fault::None, FaultyFileCalls::kNowhere, true);
        repairWith(counting);
        // A finished repair supplies a new save that is really whole, which is then laid beside
        // the damaged file as if the last rename had not happened.
        const std::string repaired = home.read(SavedValues::kFileName);
        startOver(damagedFile);
        home.write("saved.db.new", repaired);
        if (!test.damagedFileInPlace) {
            std::filesystem::rename(home.path(SavedValues::kFileName), home.path("saved.db.unreadable"));
        }
        const std::size_t problemsBefore = problems().size();

        expectTheNextStartHasTheProfile(damagedFile);
        // Taking up the finished save logs one message. A fresh repair would have logged another
        // text, which the next line rules out.
        ASSERT_EQ(problems().size(), problemsBefore + 1);
        EXPECT_THAT(problems().back(), HasSubstr("a start cut short had made"));
        // The damaged file is kept under one name, also where it had been moved there before this
        // start.
        EXPECT_FALSE(home.has("saved.db.unreadable-2"));
    }
}

TEST_F(SaveRepairTest, ANewSaveThatAKillLeftInTheMiddleOfItsTransactionIsRolledBackAndRemoved) {
    struct Case {
        const char* beside;
        bool withProfile;
    };
    const Case cases[] = {
        {.beside = "nothing, as a first start leaves it", .withProfile = false},
        {.beside = "a sound save", .withProfile = true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.beside);
        emptyHome();
        if (test.withProfile) saveProfile(home.path(), kLevel, kGems);
        leaveSaveCutShortInItsTransaction(home.path("saved.db.new"));

        EXPECT_EQ(values().open(home.path()), Opened);
        // With no save beside it, a first start gives 0 for both values: nothing of the
        // half-written save may show through.
        EXPECT_EQ(values().getInt(kLevelKey), test.withProfile ? kLevel : 0);
        EXPECT_EQ(values().getInt(kGemsKey), test.withProfile ? kGems : 0);
        EXPECT_FALSE(home.has("saved.db.new"));
        EXPECT_FALSE(home.has("saved.db.new-journal"));
        shutDown();
        EXPECT_EQ(values().open(home.path()), Opened);
    }
}

TEST_F(SaveRepairTest, NothingOddBesideASoundSaveHoldsTheStartOrTakesItsPlace) {
    // Far past the few milliseconds that opening takes, on a loaded machine too.
    constexpr unsigned kBoundSeconds = 10;
    constexpr int kOlderLevel = 12;
    constexpr int kOlderGems = 40;
    // The exit code of a start whose checks failed. The other exit codes are the numbers of
    // OpenResult, so it must stay apart from them.
    constexpr int kWrongStart = 99;
    const support::TempDir elsewhere;
    const std::string newSave = home.path("saved.db.new");
    const auto fifoAt = [&](const char* name) {
        // `name` is copied into the inner function, because it is a parameter that is gone when
        // the function is called. A FIFO is a good test of a hang: opening one for reading waits
        // until somebody writes.
        return [&, name] { ASSERT_EQ(::mkfifo(home.path(name).c_str(), 0644), 0); };
    };
    struct Case {
        const char* odd;
        std::function<void()> place;
        SavedValues::OpenResult result;
        std::string logged;
        /// Where the new save is kept, if it is whole.
        const char* setAsideAs = nullptr;
        /// What the player takes away when the start refuses it.
        const char* takenAway = nullptr;
    };
    const Case cases[] = {
        {"a FIFO at the new save", fifoAt("saved.db.new"), Opened, "saved.db.new is a FIFO, not a regular file"},
        {"a FIFO at the journal", fifoAt("saved.db-journal"), Failed,
         "cannot open " + home.path("saved.db-journal") + ": it is a FIFO, not a regular file", nullptr,
         "saved.db-journal"},
        {"a FIFO at the write-ahead log", fifoAt("saved.db-wal"), Failed,
         "cannot open " + home.path("saved.db-wal") + ": it is a FIFO, not a regular file", nullptr, "saved.db-wal"},
        {"an older whole save as the new save",
         [&] {
             saveProfile(elsewhere.path(), kOlderLevel, kOlderGems);
             std::filesystem::copy_file(elsewhere.path(SavedValues::kFileName), newSave);
         },
         Opened, "set aside as", "saved.db.new.set-aside"},
        {"a whole save of no rows as the new save",
         [&] {
             std::filesystem::copy_file(home.path(SavedValues::kFileName), newSave);
             Database database;
             // Deleting the rows leaves a database that is sound but holds no profile, so being
             // whole is not enough to take the save's place.
             ASSERT_TRUE(database.open(newSave) && database.execute("DELETE FROM saved"));
         },
         Opened, "set aside as", "saved.db.new.set-aside"},
        {"a link to a save elsewhere as the new save",
         [&] {
             saveProfile(elsewhere.path(), kOlderLevel, kOlderGems);
             std::filesystem::create_symlink(elsewhere.path(SavedValues::kFileName), newSave);
         },
         Opened, "saved.db.new is a symbolic link, not a regular file"},
        {"a folder as the new save", [&] { std::filesystem::create_directory(newSave); }, Opened,
         "saved.db.new is a folder, not a regular file"},
    };
    // Each start runs in a process of its own, which a start that hangs can't hold for good.
    const auto exitInTime = [&](const std::function<bool(SavedValues::OpenResult)>& isRight) {
        ::alarm(kBoundSeconds);
        // If opening hangs, the alarm's signal kills the process, and the test sees that it did
        // not exit with the code it expects.
        const SavedValues::OpenResult result = values().open(home.path());
        std::_Exit(isRight(result) ? static_cast<int>(result) : kWrongStart);
    };
    const auto hasTheProfile = [&] {
        // The kind is checked too, so that a link moved to the save's name is not taken for the
        // save.
        return values().getInt(kLevelKey) == kLevel && values().getInt(kGemsKey) == kGems &&
               kindAt(home.path(SavedValues::kFileName)) == FileKind::Regular;
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.odd);
        emptyHome();
        saveProfile(home.path(), kLevel, kGems);
        test.place();

        // Runs inside the child, since the messages logged and the values read there are not
        // visible to the parent. After a refused start there are no values, so just the message is
        // checked.
        const auto saysWhatAndKeepsTheProfile = [&](SavedValues::OpenResult result) {
            const bool saysWhat = !problems().empty() && problems().back().find(test.logged) != std::string::npos;
            return saysWhat && (result != Opened || hasTheProfile());
        };
        // The child's exit code carries the result of the open, the one thing that comes back to
        // the parent.
        EXPECT_EXIT(exitInTime(saysWhatAndKeepsTheProfile), testing::ExitedWithCode(static_cast<int>(test.result)), "");
        // A refusal is lifted by removing the thing named. In the other cases the next start must
        // cope with whatever the first one left.
        if (test.takenAway) std::filesystem::remove(home.path(test.takenAway));
        EXPECT_EXIT(exitInTime([&](SavedValues::OpenResult) { return hasTheProfile(); }),
                    testing::ExitedWithCode(static_cast<int>(Opened)), "")
            << "the next start";
        if (test.setAsideAs) {
            EXPECT_EQ(kindAt(home.path(test.setAsideAs)), FileKind::Regular);
        }
    }
}

TEST_F(SaveRepairTest, AnythingButAFileAtTheNamesOfANewSavesJournalsStaysAndRefusesAFirstStart) {
    const support::TempDir elsewhere;
    struct Case {
        const char* name;
        std::function<void(const std::string& path)> place;
        std::string logged;
    };
    const Case cases[] = {
        {"saved.db.new-journal", [](const std::string& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0); },
         "cannot open " + home.path("saved.db.new-journal") + ": it is a FIFO, not a regular file"},
        {"saved.db.new-wal",
         [&](const std::string& path) {
             elsewhere.write("other", "bytes");
             std::filesystem::create_symlink(elsewhere.path("other"), path);
         },
         "cannot open " + home.path("saved.db.new-wal") + ": it is a symbolic link, not a regular file"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        emptyHome();
        test.place(home.path(test.name));

        // There is no save yet, so the start has to make one through "saved.db.new", and SQLite
        // would use a journal by this very name.
        EXPECT_EQ(values().open(home.path()), Failed);
        ASSERT_FALSE(problems().empty());
        EXPECT_THAT(problems().back(), HasSubstr(test.logged));
        // Were a link followed and its target written, or the thing removed, something that is not
        // the game's would be lost.
        EXPECT_NE(kindAt(home.path(test.name)), FileKind::Missing) << "it was removed";
        std::filesystem::remove(home.path(test.name));
        EXPECT_EQ(values().open(home.path()), Opened);
    }
}

TEST_F(SaveRepairTest, AReadThatFailsOnceNeverLetsAnOlderNewSaveTakeTheSoundSavesPlace) {
    constexpr int kOlderGems = 3;
    saveProfile(home.path(), kLevel, kOlderGems);
    // A copy of the save from when it held 3 gems. The save then goes on to 10, so the number of
    // gems tells which of the two a start has used.
    const std::string older = home.read(SavedValues::kFileName);
    saveProfile(home.path(), kLevel, kGems);
    const std::string sound = home.read(SavedValues::kFileName);
    const auto lay = [&] {
        startOver(sound);
        home.write("saved.db.new", older);
    };
    lay();
    const std::int64_t reads = readsOfASoundStart();
    for (std::int64_t which = 1; which <= reads; ++which) {
        SCOPED_TRACE(fmt::format("EIO at read {} of {}", which, reads));
        lay();
        {
            // The same number for first and last makes exactly one read fail.
            const ReadsFail failing(home.path(SavedValues::kFileName), which, which);
            // The result is left open, because the read may or may not be one that SQLite needs.
            // The start after it is the one that is judged.
            values().open(home.path());
        }
        shutDown();
        // A sound save that was taken for damaged would show here as 3 gems from the older file.
        values().open(home.path());
        EXPECT_EQ(values().getInt(kGemsKey), kGems) << "the sound save stays the player's";
        EXPECT_FALSE(home.has("saved.db.unreadable")) << "a sound save is never repaired";
    }
}

TEST_F(SaveRepairTest, ASaveWhoseHeaderAsksForANewerWriterIsRepairedWithAllItsRows) {
    saveProfile(home.path(), kLevel, kGems);
    std::string file = home.read(SavedValues::kFileName);
    constexpr std::size_t kWriteVersion = 18;
    // Byte 18 is the write version. A value above 2 lets SQLite read the file but not write to it,
    // so the rows are all there and yet the game could not save.
    file[kWriteVersion] = 3;
    shutDown();
    home.write(SavedValues::kFileName, file);
    EXPECT_EQ(values().open(home.path()), Recovered);
    EXPECT_EQ(values().getInt(kGemsKey), kGems);
    shutDown();
    EXPECT_EQ(values().open(home.path()), Opened);
    EXPECT_EQ(values().getInt(kLevelKey), kLevel);
}

TEST_F(SaveRepairTest, AnEmptyJournalBesideAWholeNewSaveIsNoReasonToRefuseTheStart) {
    // Zeroed, as a power cut can leave a file whose pages were not yet written.
    constexpr std::size_t kZeroedJournal = 512;
    // Neither journal has a valid header, so there is nothing to roll back, and the save beside it
    // is whole as it stands.
    for (const std::string& journal : {std::string(), std::string(kZeroedJournal, '\0')}) {
        SCOPED_TRACE(fmt::format("a journal of {} bytes", journal.size()));
        emptyHome();
        saveProfile(home.path(), kLevel, kGems);
        std::filesystem::rename(home.path(SavedValues::kFileName), home.path("saved.db.new"));
        home.write("saved.db.new-journal", journal);
        EXPECT_THAT(values().open(home.path()), AnyOf(Opened, Recovered));
        EXPECT_EQ(values().getInt(kGemsKey), kGems);
        EXPECT_FALSE(home.has("saved.db.new-journal"));
        shutDown();
        EXPECT_EQ(values().open(home.path()), Opened);
    }
}

TEST_F(SaveRepairTest, ARefusedStartSaysWhatKindOfRefusalItIs) {
    using Arrangement = std::function<std::shared_ptr<void>(const support::TempDir& home)>;
    const auto fifoAt = [](const char* name) {
        // The result is a holder that keeps the trouble going while it lives. It is null where the
        // trouble is a thing on disk, which lasts by itself.
        return [name](const support::TempDir& home) -> std::shared_ptr<void> {
            ::mkfifo(home.path(name).c_str(), 0600);
            return nullptr;
        };
    };
    const struct {
        const char* what;
        Arrangement arrange;
        RefusalKind kind;
    } cases[] = {
        {"reads of the save that fail with EIO",
         [](const support::TempDir& home) {
             saveProfile(home.path(), kLevel, kGems);
             return std::make_shared<ReadsFail>(home.path(SavedValues::kFileName), 1);
         },
         RefusalKind::DiskFailing},
        {"no room on a first start", [](const support::TempDir&) { return std::make_shared<support::FullDisk>(); },
         RefusalKind::NoRoom},
        {"another game on the home",
         [](const support::TempDir& home) {
             // A second object with the home open stands for a second game; it lets go when the
             // holder does.
             auto other = std::make_shared<SavedValues>();
             other->open(home.path());
             return other;
         },
         RefusalKind::InUse},
        {"a FIFO at the journal", fifoAt("saved.db-journal"), RefusalKind::InTheWay},
        {"a FIFO at the lock", fifoAt(SavedValues::kLockFileName), RefusalKind::InTheWay},
    };
    for (const auto& [what, arrange, kind] : cases) {
        SCOPED_TRACE(what);
        emptyHome();
        {
            // Held until the end of this block, so it covers the open and is gone before the home
            // is emptied for the next case.
            const std::shared_ptr<void> arranged = arrange(home);
            EXPECT_THAT(values().open(home.path()), AnyOf(Failed, InUse));
        }
        // Read after the fault is gone: the reason has to be kept, not worked out again on
        // request.
        const auto& refusal = values().refusal();
        ASSERT_TRUE(refusal);
        EXPECT_EQ(refusal->kind, kind) << refusal->line;
        ASSERT_FALSE(problems().empty());
        EXPECT_THAT(problems().back(), HasSubstr(refusal->line)) << "the line that the log gives";
    }
}

TEST_F(SaveRepairTest, ARefusedStartNamesTheFileAndTheCallThatFailedWithThatCallsOwnError) {
    struct Case {
        const char* road;
        std::function<void()> lay;
        /// What fails while the start runs, for as long as it is held.
        std::function<std::shared_ptr<void>()> fail;
        const char* file;
        const char* said;
    };
    // Called at once, so the sound save is made one time and its bytes are laid out again by the
    // cases that need them.
    const std::string sound = [&] {
        emptyHome();
        saveProfile(home.path(), kLevel, kGems);
        return home.read(SavedValues::kFileName);
    }();
    const Case cases[] = {
        {"a read of the save that fails", [&] { startOver(sound); },
         [&] { return std::make_shared<ReadsFail>(home.path("saved.db"), 1); }, "saved.db",
         "cannot read {}: Input/output error"},
        {"a FIFO at the save's journal",
         [&] {
             startOver(sound);
             ASSERT_EQ(::mkfifo(home.path("saved.db-journal").c_str(), 0644), 0);
         },
         [] { return std::shared_ptr<void>(); }, "saved.db-journal",
         "cannot open {}: it is a FIFO, not a regular file"},
        {"the new save as the only copy, whose reads fail",
         [&] {
             emptyHome();
             home.write("saved.db.new", sound);
         },
         [&] { return std::make_shared<ReadsFail>(home.path("saved.db.new"), 1); }, "saved.db.new",
         "cannot read {}: Input/output error"},
        {"a look at the save that fails", [&] { startOver(sound); },
         [&] { return std::make_shared<LookFails>(home.path("saved.db")); }, "saved.db",
         "cannot look at {}: Input/output error"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.road);
        test.lay();
        {
            // Made after the files are laid out, because ReadsFail notes the inode of the file
            // that is there at that moment.
            const std::shared_ptr<void> failing = test.fail();
            EXPECT_EQ(values().open(home.path()), Failed);
        }
        ASSERT_FALSE(problems().empty());
        // The whole line is compared, so extra text or the name of another file fails the test.
        // The pattern comes from the table at run time, hence fmt::runtime.
        EXPECT_EQ(problems().back(), fmt::format(fmt::runtime(test.said), home.path(test.file)));
    }
}

TEST_F(SaveRepairTest, AReadThatFailsWithNoErrorLeftIsTheDisksFailureAndNotDamage) {
    saveProfile(home.path(), kLevel, kGems);
    const std::int64_t reads = readsOfASoundStart();
    for (std::int64_t which = 1; which <= reads; ++which) {
        SCOPED_TRACE(fmt::format("no error at read {} of {}", which, reads));
        shutDown();
        SavedValues::OpenResult result{};
        {
            // The last argument is the errno to leave: 0, so the failed read can't be told from
            // the error alone.
            const ReadsFail failing(home.path(SavedValues::kFileName), which, which, 0);
            result = values().open(home.path());
        }
        // SQLite may get over the failed read, and then the start succeeds. If it is refused, the
        // message must still name an input/output error, though the system gave none.
        if (result == Failed) {
            EXPECT_THAT(problems().back(), HasSubstr(": Input/output error"));
        }
        EXPECT_FALSE(home.has("saved.db.unreadable")) << "a sound save is never repaired";
        shutDown();
        EXPECT_EQ(values().open(home.path()), Opened);
        EXPECT_EQ(values().getInt(kGemsKey), kGems);
    }
}

TEST_F(SaveRepairTest, ANewSaveThatIsASecondNameOfTheSaveIsNoNewSave) {
    const std::string damagedFile = makeDamagedProfile();
    for (const bool damaged : {true, false}) {
        SCOPED_TRACE(damaged ? "beside a damaged save whose rows all read" : "beside a sound save");
        if (damaged) {
            startOver(damagedFile);
        } else {
            emptyHome();
            saveProfile(home.path(), kLevel, kGems);
        }
        // A hard link: both names lead to one inode, so setting one "aside" or moving it over the
        // other would be handling the save itself.
        ASSERT_EQ(::link(home.path(SavedValues::kFileName).c_str(), home.path("saved.db.new").c_str()), 0);
        EXPECT_EQ(values().open(home.path()), damaged ? Recovered : Opened);
        EXPECT_EQ(values().getInt(kLevelKey), kLevel);
        EXPECT_EQ(values().getInt(kGemsKey), kGems);
        EXPECT_FALSE(home.has("saved.db.new"));
        // The extra name is simply dropped. Keeping it as a set-aside save would leave a second
        // name on the player's live file.
        EXPECT_FALSE(home.has("saved.db.new.set-aside"));
        shutDown();
        EXPECT_EQ(values().open(home.path()), Opened);
    }
}

/// Renames nothing, and says that it did, as a rename of a file over another name of itself does.
class RenamesInPlace : public FileCalls {
public:
    // The system's rename does nothing and reports success when both names are links to the same
    // file, so success alone does not prove that the new save is in place.
    bool rename(const std::string&, const std::string&) override { return true; }
};

TEST_F(SaveRepairTest, APlacedSaveThatFailsItsCheckSaysWhy) {
    startOver(makeDamagedProfile());
    Database database;
    SavedRows rows;
    RenamesInPlace calls;
    SaveRepair repair(database, home.path(SavedValues::kFileName), calls);
    // The repair takes the new save as placed, but the damaged file still has the name, so the
    // check that follows the rename must catch it.
    EXPECT_EQ(repair.open(rows), Failed);
    EXPECT_THAT(repair.failure(), HasSubstr(home.path(SavedValues::kFileName) + " is damaged: "));
}

TEST_F(SaveRepairTest, AnOddThingAtTheNameOfAnUnfinishedCopyIsLeftAndAnotherNameTaken) {
    const support::TempDir elsewhere;
    const std::string copying = home.path("saved.db.unreadable.copying");
    struct Case {
        const char* odd;
        std::function<void()> place;
    };
    const Case cases[] = {
        {"a folder", [&] { std::filesystem::create_directory(copying); }},
        {"a FIFO", [&] { ASSERT_EQ(::mkfifo(copying.c_str(), 0644), 0); }},
        {"a link to nothing elsewhere",
         [&] { std::filesystem::create_symlink(elsewhere.path("made-through-the-link"), copying); }},
    };
    const std::string damagedFile = makeDamagedProfile();
    for (const Case& test : cases) {
        SCOPED_TRACE(test.odd);
        startOver(damagedFile);
        test.place();
        // Noted without following a link, so that the link itself is compared after the repair and
        // not what it points to.
        const FileKind odd = kindAt(copying);
        // Without links, so that the repair must copy and comes upon the name that is taken.
        EXPECT_EQ(repairWith(FaultyFileCalls::Fault::None, FaultyFileCalls::kNowhere, false), Recovered);
        EXPECT_EQ(kindAt(copying), odd) << "it is left as it is";
        // Opening the dangling link to write would have created this file outside the home.
        EXPECT_FALSE(elsewhere.has("made-through-the-link"));
        // The copy made under the second name must have been renamed to its final name, not left
        // behind.
        EXPECT_FALSE(home.has("saved.db.unreadable.copying-2"));
        // The check that follows expects this name to be free, and the odd thing would still be
        // there.
        std::filesystem::remove(copying);
        expectTheNextStartHasTheProfile(damagedFile);
    }
}

TEST_F(SaveRepairTest, ARepairLeavesNoJournalThatHoldsNothingBesideTheFileThatItKeepsAside) {
    // As the open of a failed repair leaves them beside a file that SQLite can't read: a log of no bytes, and its
    // index.
    const auto leaveOpensJournals = [&](const std::string& file) {
        home.write(file + "-wal", "");
        // The index's content does not matter here, so it is 4103 zero bytes; what counts is that
        // the log beside it is empty.
        home.write(file + "-shm", std::string(kFreeFragmentCount, '\0'));
    };
    constexpr std::size_t kReadVersion = 19;
    const std::string damagedFile = makeProfileWithByte(kReadVersion, 3);
    struct Case {
        const char* left;
        std::function<void()> lay;
    };
    const Case cases[] = {
        {"beside the damaged file", [&] { leaveOpensJournals(home.path(SavedValues::kFileName)); }},
        {"beside the file that a repair cut short kept aside",
         [&] {
             // A second name for the same file is what a repair leaves when it stops after keeping
             // the damaged file aside and before replacing it.
             std::filesystem::create_hard_link(home.path(SavedValues::kFileName), home.path("saved.db.unreadable"));
             leaveOpensJournals(home.path("saved.db.unreadable"));
         }},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.left);
        startOver(damagedFile);
        test.lay();
        expectTheNextStartHasTheProfile(damagedFile);
        for (const char* journal : {"saved.db.unreadable-wal", "saved.db.unreadable-shm"}) {
            EXPECT_FALSE(home.has(journal)) << journal;
        }
    }
}

TEST_F(SaveRepairTest, DamageToTheFirstPageCostsNoRow) {
    struct Case {
        const char* damage;
        // Every offset is below 4096, so within the first page. Numbers there are stored high byte
        // first: the page size 4096 is 0x1000 at 16 and 17, and 0x7F at 16 makes it 0x7F00, or
        // 32512, which is no power of two. Byte 31 is the low byte of the page count, so the file
        // of two pages claims nine.
        std::size_t at;
        char value;
    };
    // Where every save of the game's has the same bytes, or the count of its pages.
    const Case cases[] = {
        {"the header's name", 0, 'Q'},
        {"the page size", 16, 0x7F},
        {"the read version", 19, 3},
        {"a payload fraction", 21, 0},
        {"the count of pages", 31, 9},
        {"the schema's format", 47, 9},
        {"the text encoding", 59, 7},
        {"the first page's kind of b-tree", 100, 0},
        {"the pointer to the schema's row", 108, 0},
        {"the schema's text", 4050, 'X'},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.damage);
        // Starts from a newly made sound save each time, so the damage of one case does not add to
        // that of the next.
        const std::string damagedFile = makeProfileWithByte(test.at, test.value);
        startOver(damagedFile);
        EXPECT_EQ(values().open(home.path()), Recovered);
        EXPECT_EQ(values().getInt(kLevelKey), kLevel);
        EXPECT_EQ(values().getInt(kGemsKey), kGems);
        EXPECT_TRUE(home.read("saved.db.unreadable") == damagedFile) << "the damaged file is kept aside whole";
        shutDown();
        EXPECT_EQ(values().open(home.path()), Opened);
        EXPECT_EQ(values().getInt(kGemsKey), kGems);
    }
}

}  // namespace
}  // namespace engine

/// The test's own look at a name, without following a link, which LookFails fails for one name.
extern "C" int lstat(const char* path, struct stat* status) noexcept {
    if (engine::LookFails::fails(path)) {
        errno = EIO;
        return -1;
    }
    // Asks for the same look through another call, since calling `lstat` here would come back to
    // this function without end.
    return ::fstatat(AT_FDCWD, path, status, AT_SYMLINK_NOFOLLOW);
}
