#pragma once

#include <string>

namespace engine {

/// What lies at a name, seen without opening it (a FIFO would hold an open until something wrote to it) and without
/// following a link (which could lead out of the home).
enum class FileKind { Missing, Regular, Folder, Link, Fifo, Socket, Device, Unknown };

/// Looks at the name itself. Unknown, with errno set, where the system would not say, which is no proof that nothing
/// is there.
FileKind kindAt(const std::string& path);

/// The kind that a file's mode, as `fstat` gives it, tells.
FileKind kindOfMode(unsigned mode);

/// "a FIFO", "a symbolic link", ... for a log line.
const char* describe(FileKind kind);

/// The one line that refuses what is at the name: "<path> is a FIFO, not a regular file".
std::string notARegularFile(const std::string& path, FileKind kind);

}  // namespace engine
