#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/io/FileDescriptor.h"

namespace server {

/// What the service hands out, as plain files in its data folder. They are read at each request, so they can be
/// edited while it runs. docs/host.md describes them.
class Shelf {
public:
    static constexpr const char* kFolders[] = {"pictures", "levels"};

    explicit Shelf(std::string folder) : folder_(std::move(folder)) {}

    /// Makes the folders. Where there is no list of packs yet, it writes a sample one, with the pictures that are in
    /// `samples`. False, with a line in the log, if it can't.
    bool stock(const std::string& samples) const;

    // The "data" of a reply, as JSON. The addresses in it begin with `root`. Nothing, with a line in the log, if a
    // file or folder that is there can't be read: the process may have run out of descriptors for the moment. Clients
    // ask as often as they like, so each such line is written once a minute at most, and the rest counted
    // (WarningThrottle).

    std::optional<std::string> packs(const std::string& root) const;
    std::optional<std::string> levels(const std::string& root) const;

    /// Whether `path` ("/pictures/name.png", decoded) names something in one of our folders: it may be there or not.
    static bool isInFolder(std::string_view path);

    /// What opening the file that a request names gives.
    struct OpenedFile {
        enum class State {
            Opened,
            /// Not there, not a regular file, not inside the folder that it was asked from, or named longer than the
            /// system takes.
            Absent,
            /// There, but it can't be opened now, for any reason but its absence: for want of a descriptor or of the
            /// right to read it, say.
            Unreadable,
        };
        State state = State::Absent;
        /// Open for reading, where it is opened.
        engine::FileDescriptor descriptor;
    };
    /// The file that a request for `path` names, opened, if it is a regular file that resolves, with its links
    /// followed, beneath the folder that it was asked from: a picture beneath `pictures/`, a level beneath `levels/`.
    /// What is checked is what is opened, whatever is renamed or linked there meanwhile, and the opening never waits
    /// for a writer, as a FIFO's would. levels() lists all such files, and only those. A line in the log for one that
    /// is there but can't be read, but where the process is out of descriptors, and once a minute at most, as above.
    OpenedFile open(std::string_view path) const;

private:
    std::string folder_;
};

}  // namespace server
