/*
 * Runs the saved values against real files in a temporary folder: values are set, the game is shut
 * down, the files are damaged, locked or starved of room, and the next open is judged by its
 * result, its logged problems and the values that come back. One process-wide instance serves the
 * tests, so a restart is a shutdown followed by an open. Cases that must die, drop privileges or
 * risk hanging run in a child process and report through its exit status. The damage helpers edit
 * SQLite pages by byte offset, and the last two tests drive the database wrapper directly, in
 * memory.
 */
#include "engine/io/SavedValues.h"

#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/io/Database.h"
#include "support/engine/EngineTest.h"
#include "support/files/FileSizeLimit.h"
#include "support/files/FullDisk.h"
#include "support/files/OrdinaryUser.h"
#include "support/files/TempDir.h"

namespace engine {
namespace {

using enum SavedValues::OpenResult;
using support::kNobody;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Each test gets a fixture of its own and so an empty home, but the values are a singleton that
// outlives it. State carries over within a test through the files in the home.
struct SavedValuesTest : support::EngineTest {
    static SavedValues& values() { return SavedValues::instance(); }
    // Shutting down first saves what is pending and lets go of the home, so the open that follows
    // reads from disk as a new process would.
    SavedValues::OpenResult restart() {
        shutDown();
        return values().open(home.path());
    }
    // Leaves a closed save holding one known value, without a tick: the shutdown alone has to
    // write it.
    void saveCoinsAndQuit(int coins) {
        restart();
        values().setInt("coins", coins);
        shutDown();
    }

    support::TempDir home;
};

TEST_F(SavedValuesTest, EveryTypeSurvivesARestart) {
    // The length is given because the text holds a zero byte, at which a plain literal would end
    // after 4 characters. The quote would upset SQL built by pasting, and 0xFF is not valid UTF-8.
    const std::string awkward("it's\0 \xff", 7);
    restart();
    values().setInt("int", -7);
    values().setFloat("float", 0.1f);
    values().setBool("bool", false);
    values().setString("text", awkward);
    values().setString("empty", "");

    ASSERT_EQ(restart(), Opened);
    EXPECT_EQ(values().getInt("int"), -7);
    EXPECT_EQ(values().getFloat("float"), 0.1f);
    // The fallback is the opposite of what was saved, so a lost value can't pass for a saved
    // false. The empty string below is told from an absent one in the same way.
    EXPECT_FALSE(values().getBool("bool", true));
    EXPECT_EQ(values().getString("text"), awkward);
    EXPECT_EQ(values().getString("empty", "fallback"), "");
    EXPECT_EQ(values().getInt("absent", 5), 5);
    // A value that is there but doesn't read as a number gives the fallback, just as an absent one
    // does.
    EXPECT_EQ(values().getInt("text", 5), 5);

    // Setting what is already stored is no change, so it leaves nothing to save.
    values().setInt("int", -7);
    EXPECT_FALSE(values().hasUnsavedChanges());
}

TEST_F(SavedValuesTest, ValuesSetBeforeOpeningWinOverTheFile) {
    saveCoinsAndQuit(10);
    // Set while closed, and as text: the open must keep 99 rather than load the file's 10, and the
    // restart then shows that it was saved too. Reading it back as an int relies on text that
    // spells a number being converted.
    values().setString("coins", "99");
    values().open(home.path());

    restart();
    EXPECT_EQ(values().getInt("coins"), 99);
}

TEST_F(SavedValuesTest, AKilledGameKeepsItsWholeTicksAndNothingOfTheLast) {
    // Runs in the child that EXPECT_EXIT starts, so the parent's values are untouched. SIGKILL
    // can't be caught, so no shutdown code gets to save the 0 that was set after the tick.
    const auto playAndDie = [&] {
        values().open(home.path());
        values().setInt("coins", 100);
        tick();
        values().setInt("coins", 0);
        std::raise(SIGKILL);
    };
    EXPECT_EXIT(playAndDie(), testing::KilledBySignal(SIGKILL), "");

    ASSERT_EQ(restart(), Opened);
    EXPECT_EQ(values().getInt("coins"), 100);
}

TEST_F(SavedValuesTest, AnUnreadableFileIsSetAsideAndNeverOverwritten) {
    saveCoinsAndQuit(10);
    // 4200 bytes are the first page of 4096 and 104 bytes of the second, so the file still begins
    // as a database does but breaks off inside its table.
    const std::string truncated = home.read("saved.db").substr(0, 4200);

    home.write("saved.db", "these are not the bytes of a database");
    EXPECT_EQ(restart(), StartedAfresh);
    // The game has to let go of the fresh save before the file is replaced under it.
    shutDown();
    home.write("saved.db", truncated);
    EXPECT_EQ(restart(), StartedAfresh);

    EXPECT_EQ(home.read("saved.db.unreadable"), "these are not the bytes of a database");
    // The second bad file gets a numbered name, since the plain one is taken and its contents must
    // stay.
    EXPECT_EQ(home.read("saved.db.unreadable-2"), truncated);
    EXPECT_EQ(problems().size(), 2u);
    EXPECT_EQ(restart(), Opened);
}

/// Damage that a file of 40 short rows, whose free pages once held a long value, may come to.
namespace damage {

constexpr std::size_t kPageSize = 4096;
/// The table's first page, which holds all of 40 short rows. Its header is 8 bytes, then a 2-byte pointer to each cell.
constexpr std::size_t kTablePage = kPageSize;
// Byte 7 of a page's header counts stray free bytes between cells. A wrong count fails a check of
// the page but leads no reader astray, so the rows still read.
constexpr std::size_t kFreeFragmentCount = kTablePage + 7;
constexpr std::size_t kLeafHeaderSize = 8;
constexpr std::size_t kFirstCellPointer = kTablePage + kLeafHeaderSize;
constexpr std::size_t kCellPointerSize = 2;
// 4096 + 8 + 2 * 2 = 4108. With 40 numbered keys in text order the third cell is key10, after key0
// and key1.
constexpr std::size_t kThirdCellPointer = kFirstCellPointer + 2 * kCellPointerSize;
/// A table of more rows than a page holds has its root on its first page, above its leaves. The root's header is 12
/// bytes, and each of its cells begins with the number of a page below it.
constexpr char kRootAboveLeaves = 0x02;
constexpr std::size_t kRootHeaderSize = 12;
constexpr std::size_t kPageNumberSize = 4;
/// The first of the pages that the long value left free.
constexpr std::size_t kFreePage = 2 * kPageSize;

// Exclusive or with a mask that isn't zero is sure to change the byte, whatever it held: 0x0F
// turns 0x0E into 0x01. The file is taken by value, so the caller's copy stays whole.
std::string flipped(std::string file, std::size_t at, char bits) {
    file[at] = static_cast<char>(file[at] ^ bits);
    return file;
}

/// The third cell pointer leads to the cell of another row, which the scan then reads twice.
std::string pointedAt(std::string file, std::size_t cell) {
    // Cells count from 0, so cell 40 has its pointer at 4096 + 8 + 80 = 4184. Its two bytes are
    // copied over those at 4108, and the row that was there is no longer reached.
    const std::size_t pointer = kFirstCellPointer + cell * kCellPointerSize;
    file.replace(kThirdCellPointer, kCellPointerSize, file.substr(pointer, kCellPointerSize));
    return file;
}

/// The third cell pointer of a leaf leads out of the cells, into the page's own cell pointers, where a scan stops.
std::string pointedBeforeTheCells(std::string file, std::size_t page) {
    const std::size_t thirdCellPointer = page + kLeafHeaderSize + 2 * kCellPointerSize;
    // Writes offset 8 as the bytes 0x00 0x08, high byte first. Offsets in a page count from its
    // start, so 8 is where the cell pointers begin.
    file[thirdCellPointer] = static_cast<char>(kLeafHeaderSize >> 8);
    file[thirdCellPointer + 1] = static_cast<char>(kLeafHeaderSize & 0xFF);
    return file;
}

/// Big-endian, as every number in the file is.
std::size_t numberAt(const std::string& file, std::size_t at, std::size_t size) {
    std::size_t number = 0;
    // Bytes 0x0F 0xA0 give 15 * 256 + 160 = 4000. Without the cast, a byte of 0x80 or more could
    // be negative where char is signed, and would fill the upper bits with ones.
    for (std::size_t byte = 0; byte < size; ++byte) number = number << 8 | static_cast<unsigned char>(file[at + byte]);
    return number;
}

/// The leaf that the root's second cell leads to, which has a leaf before it and one after. Pages count from 1.
std::size_t middleLeaf(const std::string& file) {
    // 4096 + 12 + 2 = 4110. This holds for a root that has leaves below it; on a lone leaf, whose
    // header is 8 bytes, it would land among other pointers.
    constexpr std::size_t kSecondCellPointer = kTablePage + kRootHeaderSize + kCellPointerSize;
    const std::size_t cell = kTablePage + numberAt(file, kSecondCellPointer, kCellPointerSize);
    // Page 5 starts at (5 - 1) * 4096 = 16384.
    return (numberAt(file, cell, kPageNumberSize) - 1) * kPageSize;
}

std::string zeroed(std::string file, std::size_t page) {
    file.replace(page, kPageSize, kPageSize, '\0');
    return file;
}

/// A row's value made bytes, which this file never writes, and the file damaged where every row still reads.
std::string valueMadeBytes(const support::TempDir& home, std::string_view key) {
    // Edits the save on disk, so the game must have quit. The database is closed before the file
    // is read, because the bytes returned are those of saved.db alone, without its journals.
    Database database;
    EXPECT_TRUE(database.open(home.path("saved.db")) &&
                database.execute("UPDATE saved SET value = CAST(value AS BLOB) WHERE key = ?", {key}));
    database.close();
    return flipped(home.read("saved.db"), kFreeFragmentCount, 0x0F);
}

// Leaves a sound database that lacks the table, which tells a file with nothing to recover from
// one that is broken.
std::string tableDropped(const support::TempDir& home) {
    Database database;
    EXPECT_TRUE(database.open(home.path("saved.db")) && database.execute("DROP TABLE saved"));
    database.close();
    return home.read("saved.db");
}

}  // namespace damage

TEST_F(SavedValuesTest, ADamagedFileKeepsEveryRowThatReads) {
    constexpr int kRows = 40;
    // In the order of their keys, as the page holds them.
    constexpr std::size_t kFirstCell = 0;
    // There are 41 rows, the numbered ones and "long", which sorts after every "key". Its cell is
    // therefore number 40.
    constexpr std::size_t kLastCell = kRows;
    const auto key = [](int row) { return "key" + std::to_string(row); };
    const auto saveRowsAndQuit = [&] {
        restart();
        for (int row = 0; row < kRows; ++row) values().setInt(key(row), row);
        // A value of five pages can't fit in the table's page and spills into others. It has to be
        // committed before the short one replaces it, or those pages would never be written and
        // then freed.
        values().setString("long", std::string(5 * damage::kPageSize, 'x'));
        values().commit();
        values().setString("long", "short");
        shutDown();
    };
    const auto rowsThatRead = [&] {
        int count = 0;
        // The fallback of -1 equals no row's number, so a lost row counts 0. With "long" the full
        // count is 41.
        for (int row = 0; row < kRows; ++row) count += values().getInt(key(row), -1) == row;
        return count + (values().getString("long") == "short");
    };
    struct Case {
        const char* damage;
        // Given the bytes of the save, returns the damaged ones. Two cases ignore the argument and
        // edit the file on disk through a database instead; the test writes the result back either
        // way.
        std::function<std::string(const std::string& file)> damaged;
        SavedValues::OpenResult result;
        int rowsAtTheNextStart;
        const char* logged;
        bool keptAside;
    };
    // The next start finds 41 rows when all were read, 40 when one was lost and 0 after starting
    // afresh. Where a pointer leads to another row, 41 cells are visited but 40 different rows
    // found, so the repeated one must not hide the loss.
    const Case cases[] = {
        {"a cell pointer",
         [](const std::string& file) { return damage::flipped(file, damage::kThirdCellPointer, 0x0F); }, Recovered,
         kRows, "40 of its 41 rows read, 1 lost", true},
        {"a cell pointer that leads back to the first row",
         [](const std::string& file) { return damage::pointedAt(file, kFirstCell); }, Recovered, kRows,
         "40 of its 41 rows read, 1 lost", true},
        {"a cell pointer that leads on to the last row",
         [](const std::string& file) { return damage::pointedAt(file, kLastCell); }, Recovered, kRows,
         "40 of its 41 rows read, 1 lost", true},
        {"a cell pointer that leads out of the cells, where the scan stops",
         [](const std::string& file) { return damage::pointedBeforeTheCells(file, damage::kTablePage); }, Recovered,
         kRows, "40 of its 41 rows read, 1 lost", true},
        {"the count of free fragments",
         [](const std::string& file) { return damage::flipped(file, damage::kFreeFragmentCount, 0x0F); }, Recovered,
         kRows + 1, "all 41 of its rows read", true},
        {"a value that is not text", [&](const std::string&) { return damage::valueMadeBytes(home, key(5)); },
         Recovered, kRows, "40 of its 41 rows read, 1 lost (key5)", true},
        {"a free page of zeros", [](const std::string& file) { return damage::zeroed(file, damage::kFreePage); },
         Recovered, kRows + 1, "all 41 of its rows read", true},
        {"the table's page of zeros", [](const std::string& file) { return damage::zeroed(file, damage::kTablePage); },
         StartedAfresh, 0, "none of its rows read", true},
        {"the tail cut", [](const std::string& file) { return file.substr(0, damage::kTablePage + 1000); },
         StartedAfresh, 0, "none of its rows read", true},
        {"0 bytes", [](const std::string&) { return std::string(); }, StartedAfresh, 0, "was empty", false},
        {"the table dropped", [&](const std::string&) { return damage::tableDropped(home); }, StartedAfresh, 0,
         "holds no saved values", true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.damage);
        saveRowsAndQuit();
        const std::string damagedFile = test.damaged(home.read("saved.db"));
        home.write("saved.db", damagedFile);
        // Problems pile up over the cases, so each is judged by what it adds: exactly one line.
        const std::size_t problemsBefore = problems().size();

        EXPECT_EQ(restart(), test.result);
        ASSERT_EQ(problems().size(), problemsBefore + 1);
        EXPECT_THAT(problems().back(), HasSubstr(test.logged));
        EXPECT_EQ(home.has("saved.db.unreadable"), test.keptAside);
        EXPECT_EQ(home.read("saved.db.unreadable"), test.keptAside ? damagedFile : "");
        EXPECT_FALSE(home.has("saved.db.unreadable-wal") || home.has("saved.db.unreadable-shm"));
        // A second start without complaint shows that what recovery wrote is itself a sound save.
        EXPECT_EQ(restart(), Opened);
        EXPECT_EQ(rowsThatRead(), test.rowsAtTheNextStart);
        shutDown();
        // With the old copy gone, the next case's file is set aside under the plain name again
        // instead of a numbered one.
        for (const char* name : {"saved.db", "saved.db.unreadable"}) ::unlink(home.path(name).c_str());
    }
}

TEST_F(SavedValuesTest, AScanStoppedInTheMiddleOfTheTableLosesOnlyTheRowWhereItStops) {
    constexpr int kRows = 30;
    // Some seven rows to a page, so that the table has a few leaves.
    const std::string value(500, 'x');
    const auto key = [](int row) { return "key" + std::to_string(row); };
    restart();
    for (int row = 0; row < kRows; ++row) values().setString(key(row), value);
    shutDown();
    const std::string file = home.read("saved.db");
    // middleLeaf reads this page as a root, so the test stops here if the rows ever fit on one
    // page.
    ASSERT_EQ(file[damage::kTablePage], damage::kRootAboveLeaves);
    home.write("saved.db", damage::pointedBeforeTheCells(file, damage::middleLeaf(file)));

    EXPECT_EQ(restart(), Recovered);
    // Rows after the stop, in the same leaf and in the one after it, must be read as well: 30 - 1
    // = 29.
    EXPECT_THAT(problems(), ElementsAre(HasSubstr("29 of its 30 rows read, 1 lost")));
    restart();
    int rowsThatRead = 0;
    for (int row = 0; row < kRows; ++row) rowsThatRead += values().getString(key(row)) == value;
    EXPECT_EQ(rowsThatRead, kRows - 1);
}

TEST_F(SavedValuesTest, AFileThatWasBeingMadeWhenTheGameWasKilledIsMadeAgainWithoutAWord) {
    // What the kill left, in the new save and its journals alike: a file cut short, or bytes that a database's header
    // would be, but that are not one.
    const std::string leftovers[] = {"cut short", std::string(4096, 'x')};
    for (const std::string& leftover : leftovers) {
        SCOPED_TRACE(leftover.substr(0, 10));
        // The save itself is removed, so this start looks like a first one that was cut off, with
        // leftovers under the temporary names.
        shutDown();
        ::unlink(home.path("saved.db").c_str());
        for (const char* name : {"saved.db.new", "saved.db.new-wal", "saved.db.new-shm"}) home.write(name, leftover);

        // Opened, not StartedAfresh: no finished save existed, so nothing was lost that a player
        // should hear of.
        EXPECT_EQ(restart(), Opened);
        EXPECT_THAT(problems(), testing::IsEmpty());
        EXPECT_FALSE(home.has("saved.db.new") || home.has("saved.db.new-wal") || home.has("saved.db.new-shm"));
        values().setInt("coins", 10);
        restart();
        EXPECT_EQ(values().getInt("coins"), 10);
    }
}

TEST_F(SavedValuesTest, AFullDiskIsReportedOnceAndTheChangesAreSavedWhenThereIsRoom) {
    restart();
    int timesFailing = 0;
    values().setOnFailing([&] { ++timesFailing; });
    values().setInt("coins", 5);
    {
        const support::FullDisk full;
        // Three ticks fail in a row, yet the log gets one line and the callback one call.
        tick(3);
    }
    EXPECT_THAT(problems(), ElementsAre(HasSubstr("cannot save")));
    EXPECT_TRUE(values().hasUnsavedChanges());
    ASSERT_TRUE(values().failure());
    EXPECT_EQ(values().failure()->reason, "the disk is full");
    EXPECT_EQ(timesFailing, 1);

    tick();
    EXPECT_FALSE(values().hasUnsavedChanges());
    EXPECT_FALSE(values().failure());
    values().setInt("coins", 6);
    {
        const support::FullDisk full;
        tick();
    }
    // The successful save in between ended the first failure, so a new one is announced again.
    EXPECT_EQ(timesFailing, 2);
    tick();
    restart();
    EXPECT_EQ(values().getInt("coins"), 6);
}

TEST_F(SavedValuesTest, ALimitOnFileSizesThatTheLogReachesRefusesNoSaveThatFits) {
    // The file is two pages; the log takes a page for each commit, and reaches the limit many times over.
    constexpr rlim_t kLimitBytes = 64 * 1024;
    // At a page of 4096 bytes each, 150 commits write over 600 KB, more than nine times the limit
    // of 65536 bytes. The log therefore has to be reused for the saves to go on.
    constexpr int kCommits = 150;
    restart();
    {
        const support::FileSizeLimit limit(kLimitBytes);
        for (int coins = 1; coins <= kCommits; ++coins) {
            values().setInt("coins", coins);
            tick();
        }
        EXPECT_FALSE(values().failure());
        // Nothing is left for the end to save.
        restart();
        EXPECT_EQ(values().getInt("coins"), kCommits);
    }
    EXPECT_THAT(problems(), IsEmpty());
}

TEST_F(SavedValuesTest, AGameThatEndsWithChangesUnsavedSaysSo) {
    saveCoinsAndQuit(5);
    EXPECT_THAT(problems(), IsEmpty()) << "nothing was unsaved";
    restart();
    {
        const support::FullDisk full;
        values().setInt("coins", 6);
        tick();
        // Quits while the disk is still full, so the last attempt to save fails as well and the 6
        // is lost; the file keeps its 5.
        shutDown();
    }
    EXPECT_THAT(problems(),
                ElementsAre(HasSubstr("cannot save the game"),
                            AllOf(HasSubstr("the game ends with"), HasSubstr("unsaved: the disk is full"))));
    restart();
    EXPECT_EQ(values().getInt("coins"), 5);
}

TEST_F(SavedValuesTest, AReadOnlyHomeIsReportedAndLeftAlone) {
    saveCoinsAndQuit(10);
    const auto openAsAnOrdinaryUser = [&] {
        // Root passes over file modes, so the child gives root up first. That can't be undone,
        // which is one reason to do it in a child. If it fails, abort ends the child by a signal,
        // which no expected exit code matches.
        if (::geteuid() == 0 && ::setuid(kNobody) != 0) std::abort();
        // The open's result becomes the exit status, and _Exit skips exit handlers and static
        // destructors on the way out.
        std::_Exit(static_cast<int>(values().open(home.path())));
    };
    ::chmod(home.path("saved.db").c_str(), 0444);
    // In the first folder no file can be made beside the save; in the second it can, but the save
    // itself still can't be written. Both must fail to open.
    for (const mode_t folderMode : {0555, 0777}) {
        ::chmod(home.path().c_str(), folderMode);
        EXPECT_EXIT(openAsAnOrdinaryUser(), testing::ExitedWithCode(static_cast<int>(Failed)), "");
    }

    for (const char* name : {"saved.db", "saved.db-wal", "saved.db-shm"}) ::chmod(home.path(name).c_str(), 0644);
    ASSERT_EQ(restart(), Opened);
    EXPECT_EQ(values().getInt("coins"), 10);
}

TEST_F(SavedValuesTest, ASecondGameOnTheSameHomeIsRefused) {
    restart();
    // The rival is a second instance in the same process, so the lock has to tell two openings
    // apart, not just two processes.
    EXPECT_EQ(SavedValues().open(home.path()), InUse);
    shutDown();
    EXPECT_EQ(SavedValues().open(home.path()), Opened);
}

TEST_F(SavedValuesTest, TheHomeIsLockedWhateverItsModeOrTheLockIsRefused) {
    struct Case {
        mode_t homeMode;
        mode_t lockFileMode;
        SavedValues::OpenResult first;
        SavedValues::OpenResult second;
        /// A first start makes the save, and syncs the folder after it.
        bool isFirstStart = false;
    };
    // A home that can be written but not read can't be opened, so it can't be the thing that is locked, nor synced.
    const Case cases[] = {
        {.homeMode = 0700, .lockFileMode = 0644, .first = Opened, .second = InUse},
        {.homeMode = 0300, .lockFileMode = 0644, .first = Opened, .second = InUse},
        {.homeMode = 0300, .lockFileMode = 0644, .first = Opened, .second = InUse, .isFirstStart = true},
        {.homeMode = 0700, .lockFileMode = 0000, .first = Failed, .second = Failed},
    };
    // Both results in one exit code.
    const auto code = [](SavedValues::OpenResult first, SavedValues::OpenResult second) {
        // A first result of 3 and a second of 4 give 34. The pair stays readable while each result
        // is below 10, and an exit status carries no more than 255.
        return static_cast<int>(first) * 10 + static_cast<int>(second);
    };
    const auto openTwiceAsTheOwner = [&] {
        if (::geteuid() == 0 && ::setuid(kNobody) != 0) std::abort();
        const SavedValues::OpenResult first = values().open(home.path());
        // The first instance is still open here, so the second meets a home in use.
        std::_Exit(code(first, SavedValues().open(home.path())));
    };
    const std::string lockFile = home.path(SavedValues::kLockFileName);
    for (const Case& test : cases) {
        SCOPED_TRACE(testing::Message() << std::oct << "home " << test.homeMode << ", lock " << test.lockFileMode
                                        << (test.isFirstStart ? ", first start" : ""));
        shutDown();
        if (test.isFirstStart) ::unlink(home.path(SavedValues::kFileName).c_str());
        home.write(SavedValues::kLockFileName, "");
        ::chmod(lockFile.c_str(), test.lockFileMode);
        ::chmod(home.path().c_str(), test.homeMode);
        // As root, modes bind nobody: the game runs as an ordinary user who owns the home.
        if (::geteuid() == 0) {
            // The child gives up root for this user, who must own both paths for the owner's bits
            // of their modes to apply.
            for (const std::string& path : {home.path(), lockFile}) ASSERT_EQ(::chown(path.c_str(), kNobody, -1), 0);
        }
        EXPECT_EXIT(openTwiceAsTheOwner(), testing::ExitedWithCode(code(test.first, test.second)), "");
        ::chmod(home.path().c_str(), 0700);
    }
}

TEST_F(SavedValuesTest, AFifoInPlaceOfTheLockIsRefusedAtOnceInOneLine) {
    // Far past the few milliseconds that opening takes, on a loaded machine too.
    constexpr unsigned kBoundSeconds = 10;
    // Kept apart from the open results, so a refusal with the wrong message, or with more than one
    // line, shows as a different exit code.
    constexpr int kOtherLog = 99;
    // Opening a FIFO can block until something opens its other end. The alarm then kills the
    // child, and the test fails instead of hanging.
    const auto openInTime = [&] {
        ::alarm(kBoundSeconds);
        const SavedValues::OpenResult result = values().open(home.path());
        const bool saysWhy =
            problems().size() == 1 && problems().back().find("not a regular file") != std::string::npos;
        std::_Exit(saysWhy ? static_cast<int>(result) : kOtherLog);
    };
    ASSERT_EQ(::mkfifo(home.path(SavedValues::kLockFileName).c_str(), 0644), 0);
    EXPECT_EXIT(openInTime(), testing::ExitedWithCode(static_cast<int>(Failed)), "");
}

TEST(Database, AFailedTransactionKeepsNothing) {
    Database database;
    ASSERT_TRUE(database.open(Database::kInMemory) && database.execute("CREATE TABLE t (n UNIQUE)"));
    const auto insert = [&] { return database.execute("INSERT INTO t VALUES (?)", {1}); };

    // The second insert breaks the UNIQUE rule, so the whole transaction fails. The same insert
    // succeeds afterwards only because the first 1 was rolled back too.
    EXPECT_FALSE(database.transaction([&] { return insert() && insert(); }));
    EXPECT_THAT(database.error(), HasSubstr("UNIQUE"));
    EXPECT_TRUE(database.transaction(insert));
}

TEST(Database, ReadsAPartOfAValueAndRefusesOneThatRunsPastItsEnd) {
    const std::string value = "0123456789";
    Database database;
    ASSERT_TRUE(database.open(Database::kInMemory));
    ASSERT_TRUE(database.execute("CREATE TABLE kept (bytes TEXT)"));
    ASSERT_TRUE(database.execute("INSERT INTO kept VALUES (?)", {value}));
    std::int64_t row = 0;
    ASSERT_TRUE(
        database.query("SELECT rowid FROM kept", {}, [&](const Database::Row& found) { row = found.integer(0); }));
    const Database::ValueAt at{"kept", "bytes", row};

    std::size_t size = 0;
    ASSERT_TRUE(database.sizeOf(at, size));
    EXPECT_EQ(size, value.size());
    const struct {
        std::size_t offset;
        std::size_t length;
        bool isRead;
    } parts[] = {{0, 10, true}, {3, 4, true}, {9, 1, true}, {10, 0, true}, {8, 3, false}, {11, 0, false}};
    for (const auto& [offset, length, isRead] : parts) {
        SCOPED_TRACE(testing::Message() << length << " bytes from " << offset);
        // The buffer's size is the length asked for. Its dashes occur nowhere in the value, so
        // bytes left unfilled would show.
        std::vector<char> into(length, '-');
        ASSERT_EQ(database.readPart(at, offset, into), isRead);
        if (isRead) {
            EXPECT_EQ(std::string(into.begin(), into.end()), value.substr(offset, length));
        }
    }
    EXPECT_FALSE(database.sizeOf({"kept", "bytes", row + 1}, size)) << "a row that is not there";
}

}  // namespace
}  // namespace engine
