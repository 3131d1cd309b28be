#include "component/resources/ResourceManager.h"

#include "engine/io/FileSystem.h"
#include "engine/io/Json.h"

namespace {

constexpr std::pair<std::string_view, kFrameLoaderType> kListKeys[] = {
    {"plist", kFrameLoaderType::ParticlePreset},
    {"music", kFrameLoaderType::Music},
    {"png", kFrameLoaderType::Png},
    {"jpg", kFrameLoaderType::Jpg},
    {"skeleton", kFrameLoaderType::Skeleton},
};

}  // namespace

void ResourceManager::loadResourceConfig(const std::string& path) {
    const auto config = engine::json::parseObject(engine::FileSystem::instance().read(path).value_or(""));
    if (!config) return;
    for (const auto& [key, type] : kListKeys) {
        for (const auto& name : engine::json::getElements(*config, key)) {
            if (name.IsString()) lists_[type].push_back(engine::json::asString(name));
        }
    }
}

void ResourceManager::initFrameLoader(FrameLoader& loader) const {
    for (const auto& [type, names] : lists_) {
        for (const auto& name : names) loader.add(name, type);
    }
}
