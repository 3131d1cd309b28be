#pragma once

#include <map>
#include <memory>
#include <string>

#include "component/SingletonT.h"
#include "component/animation/AnimationID.h"

namespace cc {

class AnimationData;
class SpineAnimationData;

/// The animation file of a class of the scene configuration; empty for an unknown class.
const std::string& animationFileOf(int classId);

/// Skeletons and frame clips by file name. Each is loaded when first asked for, and then shared and kept.
/// What can't be loaded gives null, and is tried again next time.
class AnimationCache : public SingletonT<AnimationCache> {
public:
    std::shared_ptr<SpineAnimationData> getSpineAnimationDataBy(const std::string& name);
    std::shared_ptr<SpineAnimationData> getSpineAnimationDataBy(int classId);
    std::shared_ptr<const AnimationData> getAnimationDataBy(const std::string& name);
    std::shared_ptr<const AnimationData> getAnimationDataBy(int classId);

    /// The seconds that a skeleton's animation lasts; -1 if there is no such animation.
    float getSpineAnimationDurationBy(int classId, int actionIndex);

    /// Which player shows the file. A frame clip comes before a skeleton of the same name.
    AniPlayerType typeOf(const std::string& name);

    /// The path of a skeleton's atlas: its own, or else the one that the atlas map gives it; empty if it has neither.
    std::string findAtlas(const std::string& name);

private:
    void loadAtlasMap();

    std::map<std::string, std::shared_ptr<SpineAnimationData>> skeletons_;
    std::map<std::string, std::shared_ptr<const AnimationData>> clips_;
    std::map<std::string, AniPlayerType> types_;
    std::map<std::string, std::string> atlasBySkeleton_;
};

}  // namespace cc
