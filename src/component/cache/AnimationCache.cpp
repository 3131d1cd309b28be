/*
 * Finds animation files by name or class id, loads them on first use and keeps them in maps. A
 * skeleton needs its json file and an atlas, while the ".sp" file with its action list is
 * optional; a frame clip is a single ".actor" file. The lookups by class id turn it into a name
 * and go on to those by name. Only successful loads are stored, which is what lets a failed one be
 * tried again.
 */
#include "component/cache/AnimationCache.h"

#include <sstream>

#include "component/cache/AnimationData.h"
#include "component/cache/SpineAnimationData.h"
#include "component/scene/SceneCommonDataManager.h"
#include "engine/base/MissingAssets.h"
#include "engine/io/FileSystem.h"

namespace cc {
namespace {

constexpr auto kAtlasMapPath = "EFFECT/atlas.map";

std::string skeletonPath(const std::string& name) {
    return "EFFECT/" + name + ".json";
}

std::string atlasPath(const std::string& name) {
    return "EFFECT/" + name + ".atlas";
}

std::string sideFilePath(const std::string& name) {
    return "ANIMATION/" + name + ".sp";
}

std::string clipPath(const std::string& name) {
    return "ANIMATION/" + name + ".actor";
}

bool exists(const std::string& path) {
    return engine::FileSystem::instance().exists(path);
}

}  // namespace

const std::string& animationFileOf(int classId) {
    return SceneCommonDataManager::instance().getAniFileNameByClassID(classId);
}

std::shared_ptr<SpineAnimationData> AnimationCache::getSpineAnimationDataBy(const std::string& name) {
    if (const auto cached = skeletons_.find(name); cached != skeletons_.end()) return cached->second;
    // A class without an animation file comes here with an empty name, which isn't worth a report.
    if (name.empty()) return nullptr;
    const std::string atlas = findAtlas(name);
    if (atlas.empty()) {
        // Without an atlas the skeleton file is never opened, so the report tells apart a missing
        // skeleton and one that merely lacks an atlas.
        engine::MissingAssets::instance().report(skeletonPath(name),
                                                 exists(skeletonPath(name)) ? "has no atlas" : "not found");
        return nullptr;
    }
    auto data = SpineAnimationData::load(name, skeletonPath(name), atlas);
    if (!data) return nullptr;
    // Without this file the skeleton still loads, but has no actions to pick by number.
    if (exists(sideFilePath(name))) data->loadActions(sideFilePath(name));
    return skeletons_[name] = std::move(data);
}

std::shared_ptr<SpineAnimationData> AnimationCache::getSpineAnimationDataBy(int classId) {
    return getSpineAnimationDataBy(animationFileOf(classId));
}

std::shared_ptr<const AnimationData> AnimationCache::getAnimationDataBy(const std::string& name) {
    if (const auto cached = clips_.find(name); cached != clips_.end()) return cached->second;
    auto data = AnimationData::createWithFileName(clipPath(name));
    // The map is indexed only on success. A null entry left in it would be found by the next call
    // and returned for good.
    return data ? clips_[name] = std::move(data) : nullptr;
}

std::shared_ptr<const AnimationData> AnimationCache::getAnimationDataBy(int classId) {
    return getAnimationDataBy(animationFileOf(classId));
}

float AnimationCache::getSpineAnimationDurationBy(int classId, int actionIndex) {
    const auto data = getSpineAnimationDataBy(classId);
    const auto* animation =
        data ? data->getSkeletonData()->findAnimation(data->getActionNameByIndex(actionIndex)) : nullptr;
    return animation ? animation->duration : -1;
}

AniPlayerType AnimationCache::typeOf(const std::string& name) {
    // A new entry is value-initialised, and the code counts on that being None. A type once found
    // is kept without asking the file system again; None is looked up again at each call.
    AniPlayerType& type = types_[name];
    if (type == AniPlayerType::None && exists(clipPath(name))) type = AniPlayerType::Clip;
    if (type == AniPlayerType::None && exists(sideFilePath(name))) type = AniPlayerType::Skeletal;
    return type;
}

std::string AnimationCache::findAtlas(const std::string& name) {
    if (exists(atlasPath(name))) return atlasPath(name);
    // Read on the first skeleton without an atlas of its own, and again on later ones for as long
    // as the map stays empty.
    if (atlasBySkeleton_.empty()) loadAtlasMap();
    const auto shared = atlasBySkeleton_.find(name);
    return shared != atlasBySkeleton_.end() && exists(atlasPath(shared->second)) ? atlasPath(shared->second) : "";
}

/// Each line reads "atlas:skeleton,skeleton".
void AnimationCache::loadAtlasMap() {
    std::istringstream text(engine::FileSystem::instance().read(kAtlasMapPath).value_or(""));
    for (std::string line; std::getline(text, line);) {
        if (line.ends_with('\r')) line.pop_back();
        std::istringstream fields(line);
        std::string atlas;
        // A line without a colon is taken whole as the atlas name and adds nothing. "a:b,c" maps
        // both b and c to a; if a skeleton is listed twice, the later line holds.
        std::getline(fields, atlas, ':');
        for (std::string skeleton; std::getline(fields, skeleton, ',');) {
            if (!skeleton.empty()) atlasBySkeleton_[skeleton] = atlas;
        }
    }
}

}  // namespace cc
