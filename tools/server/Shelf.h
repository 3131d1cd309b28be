#pragma once

#include <optional>
#include <string>
#include <string_view>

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
    // file or folder that is there can't be read: the process may have run out of descriptors for the moment.

    std::optional<std::string> packs(const std::string& root) const;
    std::optional<std::string> levels(const std::string& root) const;

    /// The file that a request for `path` ("/pictures/name.png", decoded) names, if it is a file in one of our
    /// folders that resolves, with its links followed, inside that same folder. levels() lists only such files.
    std::optional<std::string> file(std::string_view path) const;

private:
    std::string folder_;
};

}  // namespace server
