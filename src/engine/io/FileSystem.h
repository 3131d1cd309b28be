#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Service.h"
#include "engine/io/Files.h"

namespace engine {

/// Where the game's files are: the content it ships with, which is only read, and the player's home, which is the
/// only place it writes to. A relative path names content; files in the home are named `home() + name`. Content may
/// reach its files through links, but a file in the home is only ever the one at its name: a link, a FIFO or a folder
/// there is neither read nor replaced. Engine thread only.
class FileSystem : public Service<FileSystem> {
public:
    /// Gives the bytes of the file that was asked for under this path, or nothing.
    using Reader = std::function<std::optional<std::string>(const std::string& path)>;

    void setContentRoot(std::string_view folder);
    /// Absolute, with a closing slash; empty until set.
    const std::string& contentRoot() const { return contentRoot_; }
    /// A folder, absolute or below the content root, to look in for content that the root itself does not have.
    void addSearchPath(std::string_view folder);

    /// Makes the folder if need be. False, with a log line, if it can't be made; `homeRefusal` then gives that line.
    bool setHome(std::string_view folder);
    const std::string& homeRefusal() const { return homeRefusal_; }
    /// Absolute, with a closing slash. Empty until set, and nothing can be written until then.
    const std::string& home() const { return home_; }

    /// The real path of a file; empty if there is no such file.
    std::string fullPath(std::string_view path) const;
    bool exists(std::string_view path) const { return !fullPath(path).empty(); }

    /// The whole file, through the reader. A missing file is not logged: the caller knows whether it matters.
    std::optional<std::string> read(std::string_view path);
    /// The whole file as it is stored, whatever reader is set.
    std::optional<std::string> readStored(std::string_view path);
    /// Sends every `read` through the function, which will itself use `readStored`. An empty one restores plain reads.
    void setReader(Reader reader) { reader_ = std::move(reader); }
    /// The one that is set, to be wrapped; empty for plain reads.
    const Reader& reader() const { return reader_; }
    /// How many files have been read from disk: it stands still while caches do their job.
    std::size_t readCount() const { return readCount_; }

    /// Replaces a file in the home atomically. False, with a log line, on failure, if the path leads elsewhere, or if
    /// something other than a regular file is at its name.
    bool write(std::string_view path, std::string_view bytes);

private:
    /// How a path given to `fullPath` or `readStored` is taken: as itself if it names a file in the home.
    Links linksFor(std::string_view path) const;

    std::string contentRoot_;
    std::vector<std::string> searchPaths_;
    std::string home_;
    std::string homeRefusal_;
    Reader reader_;
    std::size_t readCount_ = 0;
};

}  // namespace engine
