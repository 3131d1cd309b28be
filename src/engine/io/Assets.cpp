#include "engine/io/Assets.h"

#include "engine/base/MissingAssets.h"
#include "engine/io/FileSystem.h"

namespace engine {

std::optional<std::string> readAsset(const std::string& path) {
    auto bytes = FileSystem::instance().read(path);
    if (!bytes) MissingAssets::instance().report(path);
    return bytes;
}

}  // namespace engine
