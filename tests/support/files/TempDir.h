#pragma once

#include <string>
#include <string_view>

namespace support {

/// A fresh folder that is removed, with all it holds, when the object goes.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& path() const { return path_; }
    std::string path(std::string_view relative) const;

    /// Writes a file, making the folders on its way, and returns its full path.
    std::string write(std::string_view relative, std::string_view bytes) const;
    /// The file's bytes; empty if there is no such file.
    std::string read(std::string_view relative) const;
    bool has(std::string_view relative) const;

private:
    std::string path_;
};

}  // namespace support
