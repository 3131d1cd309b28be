#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;
struct sqlite3_blob;

namespace engine {

/// One connection to an SQLite file in WAL mode. A call that fails returns false and leaves its reason in `error()`;
/// nothing is logged. Not for use by two threads at once.
///
///     database.execute("INSERT INTO scores VALUES (?, ?)", {name, 1200});
///     database.query("SELECT name FROM scores", {}, [&](const Database::Row& row) { show(row.text(0)); });
class Database {
public:
    struct Blob {
        std::string_view bytes;
    };
    using Parameter = std::variant<std::string_view, Blob, std::int64_t>;
    using Parameters = std::initializer_list<Parameter>;

    /// One row of a result, valid only during the call that is handed it.
    class Row {
    public:
        explicit Row(sqlite3_stmt* statement) : statement_(statement) {}
        int columnCount() const;
        /// A column's text or bytes; empty for NULL.
        std::string_view text(int column) const;
        std::int64_t integer(int column) const;
        bool isText(int column) const;

    private:
        sqlite3_stmt* statement_;
    };
    using RowHandler = std::function<void(const Row&)>;

    /// One TEXT or BLOB value, by its table, its column and the row's id.
    struct ValueAt {
        std::string table;
        std::string column;
        std::int64_t row = 0;
    };

    enum class Fault {
        None,
        Damaged,       ///< The file is not a sound database.
        BadStatement,  ///< The SQL is wrong, or does not fit the tables.
        Other,         ///< The disk is full, the file is read-only or locked, a read failed, ...
    };

    /// What lies under a fault of the kind Other, where SQLite or the system says.
    enum class Cause {
        Unknown,
        NoRoom,           ///< The disk, or the room that this process may fill, is full.
        NotWritable,      ///< The file, its folder or the disk may only be read.
        DiskFailing,      ///< The disk failed a read or a write (EIO).
        NotARegularFile,  ///< Something other than a regular file lies at the file's name or a journal's.
    };

    static constexpr auto kInMemory = ":memory:";

    /// Opens the file, making it if need be. Here and below, a name at which anything but a regular file lies, the file
    /// or one of its journals, is refused (as SQLite's "unable to open"), and `error()` says what lies there.
    bool open(const std::string& path);
    /// Opens a file only to read it: nothing is written to it, though one in WAL mode gets the journals it lacks.
    bool openToRead(const std::string& path);
    /// Opens, only to read, a copy in memory of a database's bytes, which is never written anywhere.
    bool openCopy(std::string_view bytes);
    /// The bytes of the open database, as its file holds them or would; nothing where they can't be had.
    std::optional<std::string> bytes();
    void close() { connection_.reset(); }
    bool isOpen() const { return connection_ != nullptr; }

    /// Runs one statement.
    bool execute(std::string_view sql, Parameters parameters = {});
    bool query(std::string_view sql, Parameters parameters, const RowHandler& onRow);
    /// Keeps all of the work if it returns true and can be committed, and none of it otherwise.
    bool transaction(const std::function<bool()>& work);
    /// Copies what the log holds into the file, and empties the log, so that the next commit writes it from its start.
    /// The log only grows until then: after a commit that a full disk or a limit on file sizes refused, the room it
    /// holds may be all that the next one lacks. A failure leaves `error()` as it was, since the failure that called
    /// for room is the one to tell.
    bool restartLog();
    /// The size of a value in bytes, read without the value.
    bool sizeOf(const ValueAt& value, std::size_t& size);
    /// Fills `into` from the value's bytes at `offset`, without copying the rest of it; false if it holds fewer.
    bool readPart(const ValueAt& value, std::size_t offset, std::span<char> into);

    // About the most recent failure.
    const std::string& error() const { return error_; }
    /// Whether `error()` is a line that names the file and the call that failed, as the layer that SQLite reaches its
    /// files through tells a refused open or a read that the system failed, rather than SQLite's reason alone.
    bool errorNamesItsFile() const { return errorNamesItsFile_; }
    Fault fault() const { return fault_; }
    Cause cause() const { return cause_; }

    /// Makes any text safe to use as the name of a table.
    static std::string quoteName(std::string_view name);

private:
    struct Closer {
        void operator()(sqlite3* connection) const;
    };

    bool fail(int code);
    bool failAtAFile(std::string line, Cause cause);
    /// Runs `use` on the value's handle, open only meanwhile.
    bool withValue(const ValueAt& value, const std::function<int(sqlite3_blob*)>& use);

    std::unique_ptr<sqlite3, Closer> connection_;
    std::string error_;
    bool errorNamesItsFile_ = false;
    Fault fault_ = Fault::None;
    Cause cause_ = Cause::Unknown;
};

}  // namespace engine
