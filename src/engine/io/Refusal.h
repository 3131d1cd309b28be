#pragma once

#include <string>

namespace engine {

class Database;

/// Why the saves can't be opened, told by what a player can do about it.
enum class RefusalKind {
    NoRoom,       ///< The disk, or the room that the game may fill, is full.
    DiskFailing,  ///< The disk failed a read or a write.
    InUse,        ///< Another running game has the home.
    InTheWay,     ///< Something other than a regular file lies at a name that the saves need.
    Other,
};

/// A start that can't go on: its kind, and the one line that the log gives for it.
struct Refusal {
    RefusalKind kind = RefusalKind::Other;
    std::string line;
};

/// The kind for a call to the system that failed with this errno.
RefusalKind refusalKindOfError(int error);
/// The kind for the database's last failure.
RefusalKind refusalKindOf(const Database& database);

}  // namespace engine
