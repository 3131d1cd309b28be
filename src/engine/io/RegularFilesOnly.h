#pragma once

#include <string>

/// The layer through which Database reaches its files: the system's own, except that it refuses to open a name where
/// anything but a regular file lies, and notes a read that the system failed. SQLite opens a database's journals by
/// itself, by their names beside it, and the open of a FIFO there would wait for good for something to write to it.
/// And it reports a read that failed with EIO as a damaged file, which only a note of our own tells apart.
namespace engine::regularFilesOnly {

/// The name to open databases through. The layer is set up at the first call.
const char* layerName();

/// The line that says what the last refused name held (as "saved.db-journal is a FIFO, not a regular file"), and
/// forgets it; empty if none was refused since the last call. For this thread only.
std::string takeRefusal();

/// The system's error for the last read that it failed, and forgets it; 0 if none failed since the last call. For this
/// thread only.
int takeFailedRead();
/// Whether a read has failed since the last call to takeFailedRead, which it leaves for that to take.
bool hasFailedRead();

}  // namespace engine::regularFilesOnly
