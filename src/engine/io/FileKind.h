#pragma once

#include <string>

namespace engine {

/// What lies at a name, seen without opening it (a FIFO would hold an open until something wrote to it) and without
/// following a link (which could lead out of the home).
enum class FileKind { Missing, Regular, Folder, Link, Fifo, Socket, Device, Unknown };

/// What a look at a name found, with the system's error where it would not say (`kind` is then Unknown), kept with it
/// so that a later call can't change it before it is told.
struct FileLook {
    FileKind kind = FileKind::Missing;
    int error = 0;
};

/// Looks at the name itself. Unknown where the system would not say, which is no proof that nothing is there.
FileLook lookAt(const std::string& path);
/// The kind alone, where the system's error is not told.
FileKind kindAt(const std::string& path);

/// The kind that a file's mode, as `fstat` gives it, tells.
FileKind kindOfMode(unsigned mode);

/// "a FIFO", "a symbolic link", ... for a log line.
const char* describe(FileKind kind);

/// The one line that refuses what is at the name: "<path> is a FIFO, not a regular file".
std::string notARegularFile(const std::string& path, FileKind kind);

/// The line for an open that a look refused, as it names the file: "cannot open <path>: it is a FIFO, not a regular
/// file", or "cannot look at <path>: <the system's error>" where the look itself failed.
std::string refusedOpen(const std::string& path, const FileLook& look);

}  // namespace engine
