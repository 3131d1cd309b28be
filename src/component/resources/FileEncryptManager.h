#pragma once

#include <optional>
#include <string>

#include "component/SingletonT.h"

namespace cc {

/// Reads protected files. Such a file is not in the package itself; in its place stands "<path>.meta", which names a
/// file with its first few bytes, masked, and a file with the rest. This keeps casual eyes out and nothing more:
/// the side file carries the masks.
class FileEncryptManager : public SingletonT<FileEncryptManager> {
public:
    static constexpr auto kSideFileSuffix = ".meta";

    /// From now on every file read through the engine is rebuilt if it has a side file.
    static void active();

    /// The file that a side file describes. If a part is missing or short, that is logged and there is none.
    static std::optional<std::string> getUnencryptData(const std::string& metaPath);
    /// The same, but empty on failure.
    static std::string getUnencryptString(const std::string& metaPath);

private:
    bool isActive_ = false;
};

}  // namespace cc
