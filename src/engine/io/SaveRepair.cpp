#include "engine/io/SaveRepair.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>
#include <utility>
#include <vector>

#include <fmt/ranges.h>

#include "engine/base/Log.h"
#include "engine/io/Database.h"
#include "engine/io/FileDescriptor.h"
#include "engine/io/FileKind.h"
#include "engine/io/Files.h"
#include "engine/io/SavedTable.h"

namespace engine {
namespace {

constexpr auto kSetVersion = "PRAGMA user_version = 1";
constexpr auto kSelectAll = "SELECT key, value FROM saved";
/// A table WITHOUT ROWID is one b-tree in the order of its keys, so this walks it backwards, with no sort.
constexpr auto kSelectAllFromTheEnd = "SELECT key, value FROM saved ORDER BY key DESC";
constexpr auto kFindTable = "SELECT 1 FROM sqlite_schema WHERE type = 'table' AND name = 'saved'";
constexpr auto kCountRows = "SELECT count(*) FROM saved";

/// The files that SQLite keeps beside a database: those of WAL mode, and the journal of a rollback, which a new file
/// has until it takes that mode, so a game killed as it made one may leave it there for the next start to roll back.
constexpr auto kLogSuffix = "-wal";
/// The index of the log, which SQLite makes again from the log where it is missing.
constexpr auto kLogIndexSuffix = "-shm";
constexpr auto kRollbackJournalSuffix = "-journal";
constexpr std::array kJournalSuffixes = {kLogSuffix, kLogIndexSuffix, kRollbackJournalSuffix};
/// The database's own name, then its journals'.
constexpr std::array kFileAndJournalSuffixes = {"", kJournalSuffixes[0], kJournalSuffixes[1], kJournalSuffixes[2]};
/// A new save is made whole under this name beside the file, and then renamed to it.
constexpr auto kNewFileSuffix = ".new";
/// What the names of the damaged files kept aside begin with, after the file's own name.
constexpr auto kKeptAsideMark = ".unreadable";
/// A copy is made under its name with this after it, and renamed once it is whole and on the disk.
constexpr auto kUnfinishedCopyMark = ".copying";
/// A whole new save found beside a sound file is kept under this name, after its own, and never takes the file's place.
constexpr auto kSetAsideMark = ".set-aside";

/// The calls that a line of the log names where one fails.
constexpr auto kOpen = "open";
constexpr auto kRead = "read";
constexpr auto kSaveTo = "save to";

/// The mode of a copy, as a new file of the game's has it.
constexpr mode_t kCopyMode = 0644;

enum class Condition {
    Sound,
    Unreadable,
    WithoutTable,  ///< A sound database, or an empty file, with none of our values.
    Unavailable,
};

/// Anything at the name, as the name itself: a link is not followed.
bool exists(const std::string& path) {
    return kindAt(path) != FileKind::Missing;
}

/// The name itself, not what a link leads to. Nothing if there is no such file.
std::optional<struct stat> statusOf(const std::string& path) {
    struct stat status {};
    return ::lstat(path.c_str(), &status) == 0 ? std::optional(status) : std::nullopt;
}

bool isRegularOrMissing(FileKind kind) {
    return kind == FileKind::Regular || kind == FileKind::Missing;
}

/// The name, or else the first of `-2`, `-3`, ... after it, at which nothing lies.
std::string freeName(const std::string& name) {
    std::string free = name;
    for (int number = 2; exists(free); ++number) free = name + "-" + std::to_string(number);
    return free;
}

/// The names that copies to `to` have until they are whole, as `FileCalls::copy` takes them: `<to>.copying`, or where
/// anything lies there, the first free one of `-2`, `-3`, ... after it. Those at which something lies come first,
/// then the free one.
std::vector<std::string> unfinishedCopyNames(const std::string& to) {
    const std::string first = to + kUnfinishedCopyMark;
    std::vector<std::string> names = {first};
    for (int number = 2; exists(names.back()); ++number) names.push_back(first + "-" + std::to_string(number));
    return names;
}

bool isSameFile(const struct stat& one, const struct stat& other) {
    return one.st_dev == other.st_dev && one.st_ino == other.st_ino;
}

/// Whether the two names are one file, as a hard link makes them.
bool isSameFile(const std::string& one, const std::string& other) {
    const std::optional<struct stat> first = statusOf(one);
    const std::optional<struct stat> second = statusOf(other);
    return first && second && isSameFile(*first, *second);
}

/// What SQLite's opens leave beside a file hold nothing of it: the index of its log, and a log or a journal of no
/// bytes. A repair's own open leaves them where it fails.
bool holdsNothing(const std::string& journal) {
    if (journal.ends_with(kLogIndexSuffix)) return true;
    const std::optional<struct stat> status = statusOf(journal);
    return status && status->st_size == 0;
}

bool hasJournals(const std::string& path) {
    return std::ranges::any_of(kJournalSuffixes, [&](const char* suffix) { return exists(path + suffix); });
}

std::string folderPath(const std::string& path) {
    const std::string folder = folderOf(path);
    return folder.empty() ? "." : folder;
}

/// An error of the system (the disk, the memory, the files open, a lock) says that the file can't be read now, and
/// nothing of what it holds: only what SQLite finds damaged is.
bool failedForTheSystem(const Database& database) {
    return database.fault() == Database::Fault::Other;
}

/// The line that says which call on which file failed: the one that the layer below SQLite noted, where it says which
/// file it read or refused, or else the call, the file and SQLite's own reason.
Refusal failedCall(const Database& database, std::string_view call, const std::string& path) {
    const RefusalKind kind = refusalKindOf(database);
    if (database.errorNamesItsFile()) return {kind, database.error()};
    return {kind, fmt::format("cannot {} {}: {}", call, path, database.error())};
}

/// The refusal of an open that a look refused, or of the look itself where the system would not say what is there.
Refusal refusalOfLook(const std::string& path, const FileLook& look) {
    const RefusalKind kind = look.kind == FileKind::Unknown ? refusalKindOfError(look.error) : RefusalKind::InTheWay;
    return {kind, refusedOpen(path, look)};
}

/// The refusal of a call to the system that failed just now, with its error.
Refusal systemRefusal(std::string_view what, const std::string& path) {
    const int error = errno;
    return {refusalKindOfError(error), fmt::format("{} {}: {}", what, path, std::strerror(error))};
}

/// How a file read, and where it did not read soundly, why, in a line that names it.
struct Reading {
    Condition condition = Condition::Sound;
    Refusal why;
};

Reading afterFailure(Database& database, std::string_view call, const std::string& path) {
    database.close();
    return {failedForTheSystem(database) ? Condition::Unavailable : Condition::Unreadable,
            failedCall(database, call, path)};
}

Reading notSound(Database& database, Condition condition, std::string why) {
    database.close();
    return {condition, {RefusalKind::Other, std::move(why)}};
}

/// SQLite opens for reading only a file whose header asks for a newer writer than itself. No game writes such a header,
/// so that is damage to the file, not a home that can't be written.
bool asksForANewerWriter(const std::string& path) {
    constexpr off_t kWriteVersionAt = 18;
    constexpr unsigned char kNewestWriteVersion = 2;
    const FileDescriptor file(::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    unsigned char version = 0;
    return file && ::pread(file.get(), &version, 1, kWriteVersionAt) == 1 && version > kNewestWriteVersion;
}

Reading readSaved(Database& database, const std::string& path, SavedRows& rows) {
    std::string verdict;
    bool hasTable = false;
    bool wasRead = false;
    // The check gives "ok", or else a line for each fault that it finds, of which the first says enough.
    const auto noteVerdict = [&](const Database::Row& row) {
        if (verdict.empty() && row.text(0) != "ok") verdict = row.text(0);
    };
    const auto noteTable = [&](const Database::Row&) { hasTable = true; };
    const auto keep = [&](const Database::Row& row) { rows.emplace(row.text(0), row.text(1)); };
    // The version is written at every start, so that a file we can't write to shows itself now and not in mid-game.
    const auto read = [&] {
        wasRead = database.query(kSelectAll, {}, keep);
        return wasRead && database.execute(kSetVersion);
    };

    rows.clear();
    if (!database.open(path)) return afterFailure(database, kOpen, path);
    if (!database.query("PRAGMA quick_check", {}, noteVerdict)) return afterFailure(database, kRead, path);
    if (!verdict.empty()) {
        return notSound(database, Condition::Unreadable, fmt::format("{} is damaged: {}", path, verdict));
    }
    if (!database.query(kFindTable, {}, noteTable)) return afterFailure(database, kRead, path);
    if (!hasTable) return notSound(database, Condition::WithoutTable, fmt::format("{} holds no saved values", path));
    if (!database.transaction(read)) {
        if (!asksForANewerWriter(path)) return afterFailure(database, wasRead ? kSaveTo : kRead, path);
        return notSound(database, Condition::Unreadable, fmt::format("{} asks for a newer writer than SQLite", path));
    }
    return {};
}

/// The rows that could be read from a damaged file, and what is known of those that could not.
struct Salvage {
    SavedRows rows;
    /// The keys of rows that were not kept, where the key itself read.
    std::vector<std::string> lostKeys;
    /// How many rows the file's pages say that they hold, if that could be read.
    std::optional<std::int64_t> rowCount;
    bool readToTheEnd = false;
    bool rejectedAny = false;
    /// Why the system stopped the reading, which then says nothing of the rows that it did not get to.
    std::optional<Refusal> cantReadNow;

    bool isWhole() const { return readToTheEnd && !rejectedAny && rowCount == std::ssize(rows); }
    /// Nothing where the file does not say how many rows it held.
    std::optional<std::int64_t> lostCount() const {
        if (!rowCount) return std::nullopt;
        return std::max<std::int64_t>(*rowCount - std::ssize(rows), 0);
    }
};

struct ScannedRow {
    std::string key;
    std::string value;
};

/// The places of the longest run of rows whose keys rise, in the order of the scan.
std::vector<std::size_t> longestRisingRun(const std::vector<ScannedRow>& scanned) {
    constexpr std::ptrdiff_t kNone = -1;
    // tails[n] is the row that ends the best run of n + 1 rows found so far.
    std::vector<std::size_t> tails;
    std::vector<std::ptrdiff_t> before(scanned.size(), kNone);
    const auto keyOf = [&](std::size_t row) -> const std::string& { return scanned[row].key; };
    for (std::size_t row = 0; row < scanned.size(); ++row) {
        const auto place = std::ranges::lower_bound(tails, scanned[row].key, {}, keyOf);
        if (place != tails.begin()) before[row] = static_cast<std::ptrdiff_t>(*(place - 1));
        if (place == tails.end()) {
            tails.push_back(row);
        } else {
            *place = row;
        }
    }
    std::vector<std::size_t> run;
    for (auto row = tails.empty() ? kNone : static_cast<std::ptrdiff_t>(tails.back()); row != kNone;
         row = before[row]) {
        run.push_back(row);
    }
    std::ranges::reverse(run);
    return run;
}

/// Keeps the rows whose keys rise in the order of the scan, and notes the rest as lost, unless one is only a second
/// reading of a row that is kept.
void keepRowsInOrder(std::vector<ScannedRow> scanned, Salvage& salvage) {
    std::vector<bool> isKept(scanned.size(), false);
    for (const std::size_t row : longestRisingRun(scanned)) {
        isKept[row] = true;
        salvage.rows.emplace_hint(salvage.rows.end(), scanned[row].key, scanned[row].value);
    }
    for (std::size_t row = 0; row < scanned.size(); ++row) {
        if (isKept[row]) continue;
        salvage.rejectedAny = true;
        const auto kept = salvage.rows.find(scanned[row].key);
        if (kept == salvage.rows.end()) salvage.lostKeys.push_back(std::move(scanned[row].key));
    }
}

/// A scan that a damaged cell or page stopped has not seen the rows after it, which may well read: a second scan from
/// the end of the table reads back to the damage. Its rows are put after those of the first scan, in rising order, so
/// that a row that both scans read comes twice, out of order, and is kept once.
bool scanFromTheEnd(Database& damaged, const Database::RowHandler& take, std::vector<ScannedRow>& scanned) {
    const std::size_t firstFromTheEnd = scanned.size();
    const bool readToTheDamage = damaged.query(kSelectAllFromTheEnd, {}, take);
    std::ranges::reverse(scanned.begin() + static_cast<std::ptrdiff_t>(firstFromTheEnd), scanned.end());
    return readToTheDamage;
}

/// A table WITHOUT ROWID is one b-tree in the order of its keys, so a scan walks the pages in that order. One that
/// stops before the end is followed by a scan from the end back to where that stops. A row is kept when key and value
/// are text, as this file writes them, and its key takes its place among the others: the kept rows are the longest run
/// of the two scans, one after the other, whose keys rise. Every row is taken to be read when the first scan reaches
/// the end with no error, none is left out, and the rows are as many as `count(*)` gives: that adds up the count of
/// cells in each page's header, and parses no cell. A cell pointer that is damaged leads to another row, which then
/// comes twice and out of order, or to bytes that are not a row, which stop the scans or read as a row of NULLs, as the
/// zeros of a page that is cut short do; a damaged page stops the scans. So the rows lost are those between the places
/// where the two scans stop. What this can't see is a page header whose count of cells is itself damaged, and bytes
/// that happen to read as a row in its right place. A full check of the file is no help here: it fails on any damage at
/// all, even where every row can still be read.
Salvage salvageRows(Database& source, bool isOpen, const std::string& name) {
    Salvage salvage;
    std::vector<ScannedRow> scanned;
    const auto take = [&](const Database::Row& row) {
        if (row.isText(0) && row.isText(1)) {
            scanned.push_back({std::string(row.text(0)), std::string(row.text(1))});
            return;
        }
        salvage.rejectedAny = true;
        if (row.isText(0)) salvage.lostKeys.emplace_back(row.text(0));
    };
    const auto count = [&](const Database::Row& row) { salvage.rowCount = row.integer(0); };
    const auto noteFailure = [&](bool succeeded, std::string_view call) {
        if (!succeeded && failedForTheSystem(source) && !salvage.cantReadNow) {
            salvage.cantReadNow = failedCall(source, call, name);
        }
        return succeeded;
    };
    if (noteFailure(isOpen, kOpen)) {
        noteFailure(source.query(kCountRows, {}, count), kRead);
        salvage.readToTheEnd = noteFailure(source.query(kSelectAll, {}, take), kRead);
        if (!salvage.readToTheEnd) noteFailure(scanFromTheEnd(source, take, scanned), kRead);
        source.close();
    }
    keepRowsInOrder(std::move(scanned), salvage);
    return salvage;
}

Salvage salvageRows(const std::string& path) {
    // A connection that only reads makes the journals of a file in WAL mode if they are missing, and leaves them.
    const bool hadJournals = hasJournals(path);
    Database source;
    const bool isOpen = source.openToRead(path);
    Salvage salvage = salvageRows(source, isOpen, path);
    if (!hadJournals) {
        for (const char* suffix : kJournalSuffixes) ::unlink((path + suffix).c_str());
    }
    return salvage;
}

/// Where SQLite's header keeps the size of a page, and the count of pages in the file, each as a number of that many
/// bytes, the most significant first.
constexpr std::size_t kPageSizeAt = 16;
constexpr std::size_t kPageSizeBytes = 2;
constexpr std::size_t kPageCountAt = 28;
constexpr std::size_t kPageCountBytes = 4;
/// A page size of 1 stands for 65,536, which two bytes can't hold.
constexpr std::size_t kLargestPageSize = 65536;

constexpr unsigned kBitsInAByte = 8;
constexpr unsigned kLowestByte = 0xFF;

std::size_t readNumber(std::string_view bytes, std::size_t at, std::size_t width) {
    std::size_t number = 0;
    for (std::size_t place = at; place < at + width; ++place) {
        number = number << kBitsInAByte | static_cast<unsigned char>(bytes[place]);
    }
    return number;
}

void writeNumber(std::string& bytes, std::size_t at, std::size_t width, std::size_t number) {
    for (std::size_t place = at + width; place-- > at; number >>= kBitsInAByte) {
        bytes[place] = static_cast<char>(number & kLowestByte);
    }
}

/// The first page of a new save of no rows, as this SQLite makes it: its header, whose fixed fields every save of the
/// game's has, and the schema of the one table, whose b-tree is the page after it. Nothing where it can't be made now,
/// and `why` then says why.
std::optional<std::string> firstPageOfANewSave(std::string& why) {
    Database fresh;
    if (!fresh.open(Database::kInMemory) || !fresh.execute(savedTable::kCreate)) {
        why = fmt::format("cannot make a new save in memory: {}", fresh.error());
        return std::nullopt;
    }
    std::optional<std::string> bytes = fresh.bytes();
    // The memory running out is all that stops SQLite giving the bytes of a database that it holds.
    if (!bytes) {
        why = "cannot copy a new save in memory: out of memory";
        return std::nullopt;
    }
    // Its header is whole, since the table's b-tree follows it on a page of its own.
    std::size_t pageSize = readNumber(*bytes, kPageSizeAt, kPageSizeBytes);
    if (pageSize == 1) pageSize = kLargestPageSize;
    bytes->resize(pageSize);
    return bytes;
}

/// The file's pages after its first, behind a first page as every save of the game's has it, with the count of pages
/// that the file's length gives: damage to the header, to the first page's b-tree or to the table's schema then costs
/// no row. A page that the file cuts short reads with its end as zeros. Nothing where there is no page after the first.
std::optional<std::string> mendedCopy(std::string bytes, const std::string& firstPage) {
    const std::size_t pageSize = firstPage.size();
    const std::size_t pages = (bytes.size() + pageSize - 1) / pageSize;
    if (pages < 2) return std::nullopt;
    bytes.resize(pages * pageSize, '\0');
    bytes.replace(0, pageSize, firstPage);
    writeNumber(bytes, kPageCountAt, kPageCountBytes, pages);
    return bytes;
}

/// The name under which a repair that was cut short kept this very file aside, by a second link to it.
std::optional<std::string> nameKeptAside(const std::string& path) {
    namespace fs = std::filesystem;
    const std::optional<struct stat> file = statusOf(path);
    if (!file || file->st_nlink < 2) return std::nullopt;
    const std::string keptAsidePrefix = fs::path(path).filename().string() + kKeptAsideMark;
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(folderPath(path), error)) {
        if (!entry.path().filename().string().starts_with(keptAsidePrefix)) continue;
        const std::optional<struct stat> other = statusOf(entry.path().string());
        if (other && isSameFile(*other, *file)) return entry.path().string();
    }
    return std::nullopt;
}

std::string lossOf(const Salvage& salvage) {
    const std::size_t read = salvage.rows.size();
    std::string loss = salvage.lostCount() ? fmt::format("{} of its {} rows read, {} lost", read, *salvage.rowCount,
                                                         *salvage.lostCount())
                                           : fmt::format("{} rows read, not all of them", read);
    if (!salvage.lostKeys.empty()) loss += fmt::format(" ({})", fmt::join(salvage.lostKeys, ", "));
    return loss;
}

void reportRepair(const std::string& path, const std::string& keptAs, bool heldTable, const Salvage& salvage) {
    if (!heldTable && salvage.rows.empty()) {
        logError("{} holds no saved values: it is kept as {}, and the game starts afresh", path, keptAs);
    } else if (salvage.isWhole()) {
        logError(
            "cannot read {}, but all {} of its rows read: it is kept as {}, and the game goes on with a new save "
            "of them",
            path, salvage.rows.size(), keptAs);
    } else if (!salvage.rows.empty()) {
        logError("cannot read {}: {}, so it is kept as {}, and the game goes on with a new save of the rows that read",
                 path, lossOf(salvage), keptAs);
    } else {
        logError("cannot read {}: none of its rows read, so it is kept as {}, and the game starts afresh", path,
                 keptAs);
    }
}

bool copyBytes(const FileDescriptor& from, const FileDescriptor& to) {
    constexpr std::size_t kChunk = 64 * 1024;
    std::vector<char> chunk(kChunk);
    for (;;) {
        const ssize_t count = ::read(from.get(), chunk.data(), chunk.size());
        if (count == 0) return true;
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) return false;
        for (ssize_t written = 0; written < count;) {
            const ssize_t more = ::write(to.get(), chunk.data() + written, static_cast<std::size_t>(count - written));
            if (more < 0 && errno != EINTR) return false;
            if (more > 0) written += more;
        }
    }
}

/// The line for a journal that stays beside its file where closing the file should have folded it in.
Refusal journalsStayBeside(const std::string& path) {
    return {RefusalKind::Other, fmt::format("cannot fold the journals of {} into it", path)};
}

/// The rows that read from the file itself, or where not all of them do, from a copy in memory whose first page is put
/// back as every save of the game's has it, if more read from that. Only the file itself reads what its journal holds.
Salvage rescueRows(const std::string& path, FileCalls& calls) {
    Salvage fromTheFile = salvageRows(path);
    if (fromTheFile.cantReadNow || fromTheFile.isWhole()) return fromTheFile;
    std::string bytes;
    if (!calls.read(path, bytes)) {
        return Salvage{.cantReadNow = systemRefusal("cannot read", path)};
    }
    std::string why;
    const std::optional<std::string> firstPage = firstPageOfANewSave(why);
    if (!firstPage) return Salvage{.cantReadNow = Refusal{RefusalKind::Other, why}};
    const std::optional<std::string> mended = mendedCopy(std::move(bytes), *firstPage);
    if (!mended) return fromTheFile;
    Database copy;
    const bool isOpen = copy.openCopy(*mended);
    Salvage fromTheCopy = salvageRows(copy, isOpen, fmt::format("a copy of {} with its first page mended", path));
    if (fromTheCopy.cantReadNow || fromTheCopy.rows.size() > fromTheFile.rows.size()) return fromTheCopy;
    return fromTheFile;
}

}  // namespace

bool FileCalls::link(const std::string& from, const std::string& to) {
    return ::link(from.c_str(), to.c_str()) == 0;
}

/// A copy cut short, by a kill or a full disk, would take the name from the whole one that a later repair makes, so
/// it only gets that name once it is whole. One that a kill left unfinished is removed by the next repair. Whatever
/// else lies at the name that it has until then is left there, and the next free name taken.
bool FileCalls::copy(const std::string& from, const std::string& to) {
    const FileDescriptor source(::open(from.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (!source) return false;
    const std::string unfinished = unfinishedCopyNames(to).back();
    // Made where nothing was: a link or a FIFO put at the name since the look is never followed.
    const FileDescriptor copy(
        ::open(unfinished.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, kCopyMode));
    if (!copy) return false;
    if (copyBytes(source, copy) && syncFile(unfinished) && rename(unfinished, to)) return true;
    const int copyError = errno;
    ::unlink(unfinished.c_str());
    errno = copyError;
    return false;
}

bool FileCalls::read(const std::string& path, std::string& bytes) {
    const FileDescriptor file(::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct stat status {};
    if (!file || ::fstat(file.get(), &status) != 0) return false;
    bytes.assign(static_cast<std::size_t>(status.st_size), '\0');
    std::size_t filled = 0;
    while (filled < bytes.size()) {
        const ssize_t count =
            ::pread(file.get(), bytes.data() + filled, bytes.size() - filled, static_cast<off_t>(filled));
        if (count == 0) break;
        if (count < 0 && errno != EINTR) return false;
        if (count > 0) filled += static_cast<std::size_t>(count);
    }
    bytes.resize(filled);
    return true;
}

bool FileCalls::rename(const std::string& from, const std::string& to) {
    return std::rename(from.c_str(), to.c_str()) == 0;
}

bool FileCalls::remove(const std::string& path) {
    return ::unlink(path.c_str()) == 0 || errno == ENOENT;
}

bool FileCalls::syncFile(const std::string& path) {
    const FileDescriptor file(::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    return file && ::fsync(file.get()) == 0;
}

bool FileCalls::syncFolder(const std::string& path) {
    const FileDescriptor folder(::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    return folder && ::fsync(folder.get()) == 0;
}

SaveRepair::SaveRepair(Database& database, const std::string& path, FileCalls& calls)
    : database_(database), path_(path), newPath_(path + kNewFileSuffix), calls_(calls) {}

SavedValues::OpenResult SaveRepair::open(SavedRows& rows) {
    using enum SavedValues::OpenResult;
    const FileLook file = lookAt(path_);
    const FileLook newSave = lookAt(newPath_);
    if (!isRegularOrMissing(file.kind)) return refuse(refusalOfLook(path_, file));
    if (newSave.kind == FileKind::Unknown) return refuse(refusalOfLook(newPath_, newSave));
    FileKind newSaveKind = newSave.kind;
    if (newSaveKind == FileKind::Regular && isSameFile(newPath_, path_)) {
        if (!removeSecondNameOfTheFile()) return Failed;
        newSaveKind = FileKind::Missing;
    }
    if (file.kind == FileKind::Missing) {
        const auto finished = finishOrClearNewSave(newSaveKind, rows);
        return finished ? *finished : beginAfresh(rows);
    }

    // Opening a file of no bytes writes a database's header to it.
    const std::optional<struct stat> status = statusOf(path_);
    const bool wasEmpty = status && status->st_size == 0;
    const Reading reading = readSaved(database_, path_, rows);
    switch (reading.condition) {
        case Condition::Sound: leaveNewSaveBesideSoundFile(newSaveKind); return Opened;
        case Condition::Unavailable: return refuse(reading.why);
        case Condition::Unreadable:
        case Condition::WithoutTable: break;
    }
    if (const auto finished = finishOrClearNewSave(newSaveKind, rows)) return *finished;
    // A file of no bytes holds nothing to keep.
    if (wasEmpty) return beginAfreshInPlaceOfAnEmptyFile(rows);
    return repair(reading.condition == Condition::WithoutTable ? Holding::NoTable : Holding::ATable, rows);
}

/// A second name of the file, as a hard link gives it, is no new save of it: the file is still there by its own name
/// once this one goes.
bool SaveRepair::removeSecondNameOfTheFile() {
    logInfo("removing {}, which is another name of {}, not a new save of it", newPath_, path_);
    return calls_.remove(newPath_) || noteRefusal("cannot remove", newPath_);
}

/// The file is missing or damaged, so a new save beside it is one that a repair made of it, which this start
/// finishes. Nothing where the start goes on as if there were none.
std::optional<SavedValues::OpenResult> SaveRepair::finishOrClearNewSave(FileKind newSaveKind, SavedRows& rows) {
    using enum SavedValues::OpenResult;
    if (newSaveKind == FileKind::Missing) return std::nullopt;
    if (newSaveKind != FileKind::Regular) return refuse(refusalOfLook(newPath_, {.kind = newSaveKind}));
    switch (judgeNewSave()) {
        case NewSave::Whole: return finishRepairCutShort(rows);
        // It may be the only copy of the profile, so it stays for a start that can read it.
        case NewSave::CantTell: return Failed;
        case NewSave::NotWhole: break;
    }
    // The file that it was to replace, if any, is still in its place.
    logInfo("removing {}, which a game killed as it made it left unfinished", newPath_);
    return removeNewSave() ? std::nullopt : std::optional(Failed);
}

SavedValues::OpenResult SaveRepair::beginAfreshInPlaceOfAnEmptyFile(SavedRows& rows) {
    using enum SavedValues::OpenResult;
    if (beginAfresh(rows) == Failed) return Failed;
    logError("{} was empty, as a power cut can leave it: the game starts afresh", path_);
    return StartedAfresh;
}

/// No repair of ours leaves a new save beside a file that reads soundly, so whatever lies there never takes its place,
/// and the game goes on with the file. A whole save is set aside, and one that is not whole removed.
void SaveRepair::leaveNewSaveBesideSoundFile(FileKind newSaveKind) {
    if (newSaveKind == FileKind::Missing) return;
    if (newSaveKind != FileKind::Regular) {
        logError("{}: it is left where it is, and the game goes on with {}", notARegularFile(newPath_, newSaveKind),
                 path_);
        return;
    }
    switch (judgeNewSave()) {
        case NewSave::Whole: break;
        case NewSave::CantTell:
            logError("cannot tell whether {} is a whole save: {}; it is left where it is, and the game goes on with {}",
                     newPath_, failure_.line, path_);
            return;
        case NewSave::NotWhole:
            logInfo("removing {}, which is not a whole save, beside {}, which is", newPath_, path_);
            if (!removeNewSave()) logError("{}", failure_.line);
            return;
    }
    const std::string setAsideAs = freeName(newPath_ + kSetAsideMark);
    if (!calls_.rename(newPath_, setAsideAs)) {
        logError("cannot set aside {} as {}: {}; the game goes on with {}", newPath_, setAsideAs, std::strerror(errno),
                 path_);
        return;
    }
    syncFolder();
    logError("{} is a whole save, but {} reads soundly and stays: the other is set aside as {}", newPath_, path_,
             setAsideAs);
}

SavedValues::OpenResult SaveRepair::refuse(Refusal why) {
    failure_ = std::move(why);
    return SavedValues::OpenResult::Failed;
}

SavedValues::OpenResult SaveRepair::beginAfresh(SavedRows& rows) {
    using enum SavedValues::OpenResult;
    return makeNewSave({}) && putNewSaveInPlace() && readPlacedSave(rows) ? Opened : Failed;
}

SavedValues::OpenResult SaveRepair::repair(Holding holding, SavedRows& rows) {
    using enum SavedValues::OpenResult;
    const Salvage salvage = rescueRows(path_, calls_);
    if (salvage.cantReadNow) return refuse(*salvage.cantReadNow);
    if (!makeNewSave(salvage.rows)) return Failed;
    const std::optional<std::string> keptAs = keepDamagedFileAside();
    if (!keptAs) {
        removeNewSave();
        return Failed;
    }
    if (!putNewSaveInPlace() || !readPlacedSave(rows)) return Failed;
    reportRepair(path_, *keptAs, holding == Holding::ATable, salvage);
    return salvage.rows.empty() ? StartedAfresh : Recovered;
}

/// The new save is whole, so the repair that made it got past the salvage. The file that it was made of may still be
/// in its place, then it is kept aside now, if that repair had not yet done so.
SavedValues::OpenResult SaveRepair::finishRepairCutShort(SavedRows& rows) {
    using enum SavedValues::OpenResult;
    const std::optional<struct stat> damaged = statusOf(path_);
    const bool holdsBytes = damaged && damaged->st_size > 0;
    std::optional<std::string> keptAs;
    if (holdsBytes && !(keptAs = keepDamagedFileAside())) return Failed;
    if (!putNewSaveInPlace() || !readPlacedSave(rows)) return Failed;
    // A first start cut short had only begun an empty save.
    if (!holdsBytes && rows.empty()) return Opened;
    logError("{} is a whole save of {} rows that a start cut short had made: it now takes the place of {}{}", newPath_,
             rows.size(), path_, keptAs ? ", which is kept as " + *keptAs : "");
    return Recovered;
}

/// A save that was committed but not yet closed when the game was killed has its rows in its journal. The last
/// connection to close folds them into the file and removes the journal. False where the system stopped that.
bool SaveRepair::foldJournals(const std::string& path) {
    if (!hasJournals(path)) return true;
    Database settling;
    if (!settling.open(path)) {
        // A file that is damaged is no whole save, which the check that follows tells.
        if (!failedForTheSystem(settling)) return true;
        failure_ = failedCall(settling, kOpen, path);
        return false;
    }
    settling.close();
    // SQLite rolls back a journal that holds a transaction cut short, and leaves one that is empty or zeroed, which
    // holds nothing: that one would stand in the way of every start.
    if (kindAt(path + kRollbackJournalSuffix) == FileKind::Regular) calls_.remove(path + kRollbackJournalSuffix);
    if (!hasJournals(path)) return true;
    failure_ = journalsStayBeside(path);
    return false;
}

/// Whole where its journals are folded in, its table reads to the end, and every row checks as a salvage's do. One
/// that the system won't let us read now is no proof of anything.
SaveRepair::NewSave SaveRepair::judgeNewSave() {
    if (!foldJournals(newPath_)) return NewSave::CantTell;
    if (hasJournals(newPath_)) return NewSave::NotWhole;
    const Salvage salvage = salvageRows(newPath_);
    if (salvage.cantReadNow) {
        failure_ = *salvage.cantReadNow;
        return NewSave::CantTell;
    }
    return salvage.isWhole() ? NewSave::Whole : NewSave::NotWhole;
}

/// Closing the last connection folds the journal into the file and removes it, so the new save is one file.
bool SaveRepair::makeNewSave(const SavedRows& rows) {
    if (!removeNewSave()) return false;
    const auto store = [&](const auto& row) {
        return database_.execute(savedTable::kStoreRow, {row.first, row.second});
    };
    const auto fill = [&] {
        return database_.execute(savedTable::kCreate) && std::ranges::all_of(rows, store) &&
               database_.execute(kSetVersion);
    };
    const bool opened = database_.open(newPath_);
    const bool made = opened && database_.transaction(fill);
    if (!made) failure_ = failedCall(database_, opened ? kSaveTo : kOpen, newPath_);
    database_.close();
    if (made && !hasJournals(newPath_)) return true;
    if (made) failure_ = journalsStayBeside(newPath_);
    removeNewSave();
    return false;
}

/// The damaged file gets a second name, by a link or else a copy, and so do its journals. Those are then taken from
/// beside it: they belong to it, and the new save that takes its name would read them as its own.
std::optional<std::string> SaveRepair::keepDamagedFileAside() {
    const std::optional<std::string> keptBefore = nameKeptAside(path_);
    const std::string keptAs = keptBefore.value_or(unreadableCopyName(path_));
    if (!removeUnfinishedCopies(keptAs) || !removeJournalsThatHoldNothing(keptAs)) return std::nullopt;
    for (const char* suffix : kFileAndJournalSuffixes) {
        const std::string from = path_ + suffix;
        const std::string to = keptAs + suffix;
        const bool isJournal = !std::string_view(suffix).empty();
        if (!exists(from) || (keptBefore && exists(to)) || (isJournal && holdsNothing(from))) continue;
        if (!keepAs(from, to)) return std::nullopt;
    }
    for (const char* suffix : kJournalSuffixes) {
        if (!calls_.remove(path_ + suffix) && !noteRefusal("cannot remove", path_ + suffix)) return std::nullopt;
    }
    syncFolder();
    return keptAs;
}

/// A second name for the file, by a link, or a copy where the file system has none, which says EPERM.
bool SaveRepair::keepAs(const std::string& from, const std::string& to) {
    if (calls_.link(from, to)) return true;
    if (errno != EPERM) return noteRefusal("cannot link " + to + " to", from);
    return calls_.copy(from, to) || noteRefusal("cannot copy " + from + " to", to);
}

/// Copies that a kill cut short, under the names that they have until they are whole, are of no use to anyone.
/// Anything else at those names is left as it is, and the copy takes another.
bool SaveRepair::removeUnfinishedCopies(const std::string& keptAs) {
    return std::ranges::all_of(kFileAndJournalSuffixes, [&](const char* suffix) {
        return std::ranges::all_of(unfinishedCopyNames(keptAs + suffix), [&](const std::string& unfinished) {
            return kindAt(unfinished) != FileKind::Regular || calls_.remove(unfinished) ||
                   noteRefusal("cannot remove", unfinished);
        });
    });
}

/// Those that an earlier repair kept beside the damaged file, or that it cut short left there.
bool SaveRepair::removeJournalsThatHoldNothing(const std::string& keptAs) {
    return std::ranges::all_of(kJournalSuffixes, [&](const char* suffix) {
        const std::string journal = keptAs + suffix;
        return kindAt(journal) != FileKind::Regular || !holdsNothing(journal) || calls_.remove(journal) ||
               noteRefusal("cannot remove", journal);
    });
}

bool SaveRepair::putNewSaveInPlace() {
    const bool placed = (calls_.syncFile(newPath_) || noteRefusal("cannot sync", newPath_)) &&
                        (calls_.rename(newPath_, path_) || noteRefusal("cannot rename " + newPath_ + " to", path_));
    if (placed) syncFolder();
    return placed;
}

/// Only what a start of ours left there goes: anything but a regular file at one of these names stays, and refuses.
bool SaveRepair::removeNewSave() {
    return std::ranges::all_of(kFileAndJournalSuffixes, [&](const char* suffix) {
        const std::string path = newPath_ + suffix;
        if (const FileLook look = lookAt(path); !isRegularOrMissing(look.kind)) {
            refuse(refusalOfLook(path, look));
            return false;
        }
        return calls_.remove(path) || noteRefusal("cannot remove", path);
    });
}

bool SaveRepair::readPlacedSave(SavedRows& rows) {
    Reading reading = readSaved(database_, path_, rows);
    if (reading.condition == Condition::Sound) return true;
    failure_ = std::move(reading.why);
    return false;
}

void SaveRepair::syncFolder() {
    const std::string folder = folderPath(path_);
    if (calls_.syncFolder(folder) || std::exchange(saidFolderCantBeSynced_, true)) return;
    logError("cannot sync {}: {}; the game goes on, but a power cut soon after may undo what this start moved there",
             folder, std::strerror(errno));
}

bool SaveRepair::noteRefusal(std::string_view what, const std::string& path) {
    failure_ = systemRefusal(what, path);
    return false;
}

}  // namespace engine
