#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace support {

/// Something other than a regular file, which a player or another program may leave at the name of one of the
/// game's files in the home.
struct OddFile {
    /// For the test's trace: "a link to nothing".
    std::string_view name;
    /// What the game says it is: "a FIFO", "a symbolic link", "a folder".
    std::string_view what;
    /// Puts it at the path. A link leads to `target`, a file that the caller has made, or to nothing beside it.
    void (*make)(const std::string& path, const std::string& target);
};

/// A FIFO, a link to a file, a link to nothing and a folder.
const std::vector<OddFile>& oddFiles();

}  // namespace support
