#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/skeleton/Atlas.h"
#include "engine/skeleton/SkeletonData.h"

namespace cc {

/// A skeleton with its atlas, and the list from its ".sp" file, by which editor data numbers its animations.
/// Get one from the AnimationCache.
class SpineAnimationData {
public:
    /// Null if either file is missing or malformed.
    static std::shared_ptr<SpineAnimationData> load(std::string name, const std::string& jsonPath,
                                                    const std::string& atlasPath);
    /// Reads a ".sp" file. A malformed one is logged and leaves no actions.
    void loadActions(const std::string& path);

    const std::string& getName() const { return name_; }
    const std::shared_ptr<engine::skeleton::SkeletonData>& getSkeletonData() const { return skeleton_; }
    const std::shared_ptr<const engine::skeleton::Atlas>& getAtlas() const { return atlas_; }
    bool hasAnimation(std::string_view name) const { return skeleton_->findAnimation(name) != nullptr; }

    // An index that is not in the file gives "" and empty boxes.
    int getActionCount() const { return static_cast<int>(actions_.size()); }
    const std::string& getActionNameByIndex(int index) const { return actionAt(index).name; }
    engine::Rect getAttackBox(int index) const { return actionAt(index).attackBox; }
    engine::Rect getCollisionBox(int index) const { return actionAt(index).collisionBox; }

private:
    struct Action {
        std::string name;
        engine::Rect attackBox;
        engine::Rect collisionBox;
    };

    const Action& actionAt(int index) const;

    std::string name_;
    std::shared_ptr<const engine::skeleton::Atlas> atlas_;
    std::shared_ptr<engine::skeleton::SkeletonData> skeleton_;
    std::vector<Action> actions_;
};

}  // namespace cc
