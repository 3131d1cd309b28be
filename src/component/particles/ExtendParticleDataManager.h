#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "component/SingletonT.h"
#include "component/particles/ParticleGroup.h"
#include "component/particles/data/ParticleFile.h"

namespace cc {

/// Holds the particle file and makes its effects.
///
///     if (auto* sparkle = cc::ExtendParticleDataManager::instance().createParticleGroupByName("combo", place)) {
///         addChild(sparkle);
///     }
class ExtendParticleDataManager : public SingletonT<ExtendParticleDataManager> {
public:
    /// The tag of the groups that events create.
    static constexpr int kEventGroupTag = 678;

    /// Where an event happens. `position` is in the space of the root group's parent.
    struct EventSource {
        engine::Node* node = nullptr;
        engine::Node* rootGroup = nullptr;
        engine::Vec2 position;
    };
    using EventHandler = std::function<void(const EventData&, const EventSource&)>;

    /// Adds the names that are not yet known. A damaged file adds nothing.
    void initWithFile(const std::string& path);
    const ParticleFile& file() const { return file_; }

    bool hasParticleGroup(const std::string& name) const { return file_.groups.contains(name); }
    /// Null, and reported as missing, for an unknown name.
    ParticleGroup* createParticleGroupByName(const std::string& name) const;
    ParticleGroup* createParticleGroupByName(const std::string& name, engine::Vec2 position) const;

    std::shared_ptr<const ExtendParticleData> getParticleDataByNamePath(const std::string& namePath) const;
    /// Walks the tree by the parts of a name path, which it uses up. Null unless they lead to an emitter.
    const ParticleEmitterEditorData* getParticleEmitterEditorData(std::vector<std::string>& parts) const;
    bool isPackedDataExist(const std::string& name) const { return file_.packedData.contains(name); }
    const PackedInfo* getPackedData(const std::string& name) const { return findRecord(file_.packedData, name); }

    // Motion paths.

    /// An empty path for an unknown name.
    const PathData& getPathData(const std::string& name) const;
    /// One run of the path, with its random values drawn. Null if there is nothing to run.
    engine::Action* getPathAction(const std::string& name, const engine::Node* node) const;
    /// Puts the node at the path's start and runs it, tagged `ParticleNode::kPathActionTag`.
    void runPathToNode(const std::string& name, ParticleNode* node) const;
    /// Null for an unknown type or a null action.
    static engine::Action* createEaseAction(EaseType type, engine::Action* action);

    // Events.

    void setEventHandler(ParticleEventType type, EventHandler handler) { eventHandlers_[type] = std::move(handler); }
    /// Fires an event that happens at a point of a node's own space. A type without a handler does nothing.
    void fireEvent(const EventData& event, engine::Node& node, engine::Vec2 point) const;

    // For an editor.

    void DeleteParticleGroupEditorDataByName(const std::string& name) { file_.groups.erase(name); }
    void DeleteExtendParticleDataByPath(const std::string& namePath) { file_.particleData.erase(namePath); }
    /// Removes the group, layer or emitter that a name path ends in.
    void DeleteParticleEditorDataByPath(const std::string& namePath);
    /// Adds a small fountain as the description "test1".
    void initTestData();

private:
    ParticleFile file_;
    std::map<ParticleEventType, EventHandler> eventHandlers_;
};

}  // namespace cc
