#pragma once

#include <span>
#include <string>

#include "engine/render/ProgramState.h"
#include "engine/scene/Node.h"

namespace cc {

struct ParticleNodeEditorData;

/// The rest of a name path, below the node that is handed it.
using NamePath = std::span<const std::string>;

/// Base of the groups, layers and emitters of a particle effect. Tinting or fading one reaches all below it.
class ParticleNode : public engine::Node {
public:
    static constexpr int kPathActionTag = 345;

    ParticleNode();

    /// Takes name, place and z from the record and starts its motion path.
    void placeAs(const ParticleNodeEditorData& record, engine::Node* rootGroup);

    /// Where motion paths start from.
    engine::Vec2 getBasePosition() const { return basePosition_; }
    void setBasePosition(engine::Vec2 position) { basePosition_ = position; }

    /// The group at the root of the effect; null once that is gone.
    engine::Node* getRootNode() const { return rootIsAlive_.expired() ? nullptr : root_; }
    void setRootNode(engine::Node* root);

protected:
    /// Stops the motion path that is running, and runs this one.
    void restartPath(const std::string& pathName);
    /// The one that `placeAs` started.
    const std::string& getPathName() const { return pathName_; }

private:
    engine::Vec2 basePosition_;
    engine::Node* root_ = nullptr;
    engine::Liveness::Token rootIsAlive_;
    std::string pathName_;
};

}  // namespace cc
