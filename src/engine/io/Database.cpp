#include "engine/io/Database.h"

#include <sqlite3.h>

#include <cerrno>
#include <cstring>
#include <system_error>

#include "engine/io/DatabaseFileLayer.h"

namespace engine {
namespace {

using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

struct Binder {
    int operator()(std::string_view text) const {
        return sqlite3_bind_text64(statement, index, neverNull(text), text.size(), SQLITE_STATIC, SQLITE_UTF8);
    }
    int operator()(Database::Blob blob) const {
        return sqlite3_bind_blob64(statement, index, neverNull(blob.bytes), blob.bytes.size(), SQLITE_STATIC);
    }
    int operator()(std::int64_t number) const { return sqlite3_bind_int64(statement, index, number); }

    // A null pointer would be bound as NULL, not as empty text.
    static const char* neverNull(std::string_view text) { return text.empty() ? "" : text.data(); }

    sqlite3_stmt* statement;
    int index;
};

Database::Fault faultOf(int code) {
    switch (code) {
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB: return Database::Fault::Damaged;
        case SQLITE_ERROR: return Database::Fault::BadStatement;
        default: return Database::Fault::Other;
    }
}

Database::Cause causeOfSystemError(int error) {
    switch (error) {
        case ENOSPC:
        case EDQUOT:
        // A limit on the size of a file leaves no more room than a full disk does.
        case EFBIG: return Database::Cause::NoRoom;
        case EACCES:
        case EPERM:
        case EROFS: return Database::Cause::NotWritable;
        case EIO: return Database::Cause::DiskFailing;
        default: return Database::Cause::Unknown;
    }
}

/// Where a call to the system failed. SQLite's own text for these is "disk I/O error" or "unable to open database
/// file", whatever the system said: a disk that fills up as the journal is made says the first.
bool isSystemFailure(int code) {
    return code == SQLITE_IOERR || code == SQLITE_CANTOPEN;
}

Database::Cause causeOf(int code, int systemError) {
    switch (code) {
        case SQLITE_FULL: return Database::Cause::NoRoom;
        case SQLITE_READONLY: return Database::Cause::NotWritable;
        default: return isSystemFailure(code) ? causeOfSystemError(systemError) : Database::Cause::Unknown;
    }
}

/// SQLite keeps the system's error for what fails as a statement runs, not for a commit that fails as it writes. The
/// system's own error is then still in errno, which is read before anything else can change it.
int systemErrorOf(sqlite3* connection, int errorNow) {
    const int kept = connection ? sqlite3_system_errno(connection) : 0;
    return kept != 0 ? kept : errorNow;
}

/// What the layer noted in an earlier call is no part of this one's failure.
void forgetNotes() {
    databaseFileLayer::takeRefusal();
    databaseFileLayer::takeFailedRead();
}

}  // namespace

int Database::Row::columnCount() const {
    return sqlite3_column_count(statement_);
}

std::string_view Database::Row::text(int column) const {
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement_, column));
    return {bytes, static_cast<std::size_t>(sqlite3_column_bytes(statement_, column))};
}

std::int64_t Database::Row::integer(int column) const {
    return sqlite3_column_int64(statement_, column);
}

bool Database::Row::isText(int column) const {
    return sqlite3_column_type(statement_, column) == SQLITE_TEXT;
}

void Database::Closer::operator()(sqlite3* connection) const {
    sqlite3_close(connection);
}

bool Database::open(const std::string& path) {
    forgetNotes();
    sqlite3* connection = nullptr;
    const int code = sqlite3_open_v2(path.c_str(), &connection, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                                     databaseFileLayer::name());
    connection_.reset(connection);

    // In WAL mode, NORMAL survives a crash without waiting for the disk at every commit.
    const bool ready =
        code == SQLITE_OK ? execute("PRAGMA journal_mode = WAL") && execute("PRAGMA synchronous = NORMAL") : fail(code);
    if (!ready) close();
    return ready;
}

bool Database::openToRead(const std::string& path) {
    forgetNotes();
    sqlite3* connection = nullptr;
    const int code = sqlite3_open_v2(path.c_str(), &connection, SQLITE_OPEN_READONLY, databaseFileLayer::name());
    connection_.reset(connection);
    if (code == SQLITE_OK) return true;
    fail(code);
    close();
    return false;
}

bool Database::openCopy(std::string_view bytes) {
    forgetNotes();
    const auto failToOpen = [&](int code) {
        fail(code);
        close();
        return false;
    };
    sqlite3* connection = nullptr;
    const int code = sqlite3_open_v2(kInMemory, &connection, SQLITE_OPEN_READWRITE, nullptr);
    connection_.reset(connection);
    if (code != SQLITE_OK) return failToOpen(code);
    auto* copy = static_cast<unsigned char*>(sqlite3_malloc64(bytes.size()));
    if (!copy) return failToOpen(SQLITE_NOMEM);
    std::memcpy(copy, bytes.data(), bytes.size());
    // SQLite frees the copy with the connection, or at once where it can't take it.
    const auto size = static_cast<sqlite3_int64>(bytes.size());
    const int loaded = sqlite3_deserialize(connection, "main", copy, size, size,
                                           SQLITE_DESERIALIZE_FREEONCLOSE | SQLITE_DESERIALIZE_READONLY);
    if (loaded == SQLITE_OK) return true;
    // Where an allocation fails, it gives a plain error, and the connection's own code says which.
    const int reason = sqlite3_errcode(connection);
    return failToOpen(reason != SQLITE_OK ? reason : loaded);
}

std::optional<std::string> Database::bytes() {
    sqlite3_int64 size = 0;
    unsigned char* image = connection_ ? sqlite3_serialize(connection_.get(), "main", &size, 0) : nullptr;
    if (!image) return std::nullopt;
    std::string copy(reinterpret_cast<const char*>(image), static_cast<std::size_t>(size));
    sqlite3_free(image);
    return copy;
}

bool Database::execute(std::string_view sql, Parameters parameters) {
    return query(sql, parameters, nullptr);
}

bool Database::query(std::string_view sql, Parameters parameters, const RowHandler& onRow) {
    if (!connection_) return fail(SQLITE_CANTOPEN);
    forgetNotes();

    sqlite3_stmt* prepared = nullptr;
    int code = sqlite3_prepare_v2(connection_.get(), sql.data(), static_cast<int>(sql.size()), &prepared, nullptr);
    const Statement statement(prepared, sqlite3_finalize);
    if (code != SQLITE_OK) return fail(code);

    int index = 0;
    for (const Parameter& parameter : parameters) {
        code = std::visit(Binder{prepared, ++index}, parameter);
        if (code != SQLITE_OK) return fail(code);
    }
    while ((code = sqlite3_step(prepared)) == SQLITE_ROW) {
        if (onRow) onRow(Row(prepared));
    }
    // Some statements give a read that the system failed as a row of their results, not as an error: a check of the
    // file says "unable to get the page". What they gave is then no verdict on the file.
    if (code == SQLITE_DONE && databaseFileLayer::hasFailedRead()) code = SQLITE_IOERR;
    return code == SQLITE_DONE || fail(code);
}

bool Database::transaction(const std::function<bool()>& work) {
    if (!execute("BEGIN IMMEDIATE")) return false;
    if (work() && execute("COMMIT")) return true;
    // Some failures roll back by themselves, so this may fail in turn; the first error is the one to keep.
    sqlite3_exec(connection_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    return false;
}

bool Database::restartLog() {
    if (!connection_) return false;
    const int code =
        sqlite3_wal_checkpoint_v2(connection_.get(), nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
    forgetNotes();
    return code == SQLITE_OK;
}

bool Database::withValue(const ValueAt& value, const std::function<int(sqlite3_blob*)>& use) {
    if (!connection_) return fail(SQLITE_CANTOPEN);
    forgetNotes();
    constexpr int kToRead = 0;
    sqlite3_blob* opened = nullptr;
    const int code = sqlite3_blob_open(connection_.get(), "main", value.table.c_str(), value.column.c_str(), value.row,
                                       kToRead, &opened);
    const std::unique_ptr<sqlite3_blob, decltype(&sqlite3_blob_close)> handle(opened, sqlite3_blob_close);
    if (code != SQLITE_OK) return fail(code);
    const int used = use(opened);
    return used == SQLITE_OK || fail(used);
}

bool Database::sizeOf(const ValueAt& value, std::size_t& size) {
    return withValue(value, [&](sqlite3_blob* blob) {
        size = static_cast<std::size_t>(sqlite3_blob_bytes(blob));
        return SQLITE_OK;
    });
}

bool Database::readPart(const ValueAt& value, std::size_t offset, std::span<char> into) {
    // SQLite refuses a part that runs past the value's end.
    return withValue(value, [&](sqlite3_blob* blob) {
        return sqlite3_blob_read(blob, into.data(), static_cast<int>(into.size()), static_cast<int>(offset));
    });
}

std::string Database::quoteName(std::string_view name) {
    std::string quoted = "\"";
    for (const char c : name) quoted.append(c == '"' ? 2 : 1, c);
    return quoted + '"';
}

bool Database::fail(int code) {
    const int errorNow = errno;
    constexpr int kPrimaryCode = 0xff;
    code &= kPrimaryCode;
    fault_ = faultOf(code);
    // A name that the layer refused says more than any error of the system.
    if (std::string refusal = databaseFileLayer::takeRefusal(); !refusal.empty()) {
        return failAtAFile(std::move(refusal), Cause::NotARegularFile);
    }
    if (databaseFileLayer::FailedRead failedRead = databaseFileLayer::takeFailedRead(); !failedRead.line.empty()) {
        fault_ = Fault::Other;
        return failAtAFile(std::move(failedRead.line), causeOfSystemError(failedRead.error));
    }
    errorNamesItsFile_ = false;
    error_ = connection_ ? sqlite3_errmsg(connection_.get()) : sqlite3_errstr(code);
    const int systemError = isSystemFailure(code) ? systemErrorOf(connection_.get(), errorNow) : 0;
    if (systemError != 0) error_ += ": " + std::system_category().message(systemError);
    cause_ = causeOf(code, systemError);
    return false;
}

bool Database::failAtAFile(std::string line, Cause cause) {
    error_ = std::move(line);
    errorNamesItsFile_ = true;
    cause_ = cause;
    return false;
}

}  // namespace engine
