#pragma once

#include <string>

/// The layer through which Database reaches its files: the system's own, except that it refuses to open a name where
/// anything but a regular file lies, and notes which file's read the system failed, and why. SQLite opens a database's
/// journals by itself, by their names beside it, and the open of a FIFO there would wait for good for something to
/// write to it. And it reports a read that failed with EIO as a damaged file, which only a note of our own tells apart.
namespace engine::databaseFileLayer {

/// The name to open databases through. The layer is set up at the first call.
const char* name();

/// The line that says which open was refused, and what the name held (as "cannot open .../saved.db-journal: it is a
/// FIFO, not a regular file"), and forgets it; empty if none was refused since the last call. For this thread only.
std::string takeRefusal();

/// A read that the system failed.
struct FailedRead {
    /// Which file's read failed, with the system's own error, as "cannot read .../saved.db: Input/output error".
    std::string line;
    /// The system's error; EIO where it left none.
    int error = 0;
};
/// The read that the system failed since the last call, which it forgets; one with an empty line if none did. For this
/// thread only.
FailedRead takeFailedRead();
/// Whether a read has failed since the last call to takeFailedRead, which it leaves for that to take.
bool hasFailedRead();

}  // namespace engine::databaseFileLayer
