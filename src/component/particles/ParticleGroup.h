#pragma once

#include <functional>
#include <map>
#include <string>

#include "component/particles/ParticleNode.h"

namespace cc {

class ParticleLayer;
struct ParticleGroupEditorData;

/// One playing particle effect. Get one from `ExtendParticleDataManager`, place it and add it to a node: it starts
/// when it enters the scene and, if all its emitters remove themselves at their end, it does so too.
class ParticleGroup : public ParticleNode {
public:
    using Callback = std::function<void(ParticleGroup*)>;

    explicit ParticleGroup(const ParticleGroupEditorData& record);

    /// Called when the last emitter has gone. The group is hidden then, and leaves the scene on the next tick.
    void setFinishedCallback(Callback callback) { finishedCallback_ = std::move(callback); }
    /// Called when the last emitter has ended, whether or not it stays.
    void setEndedCallback(Callback callback) { endedCallback_ = std::move(callback); }

    /// Whether any emitter has yet to end. (This is not `Node::isRunning`, which tells whether it is in the scene.)
    bool isRunning() const { return runningLayers_ > 0; }

    /// Starts the motion paths again, and the emitters that are still there.
    void reset();
    /// Showing it resets it.
    void setVisible(bool visible) override;
    void setPauseEmissions(bool paused);
    void setGLProgramState(engine::ProgramState* state);
    ParticleLayer* getLayer(const std::string& name) const;

    void doCheckAliveParticleLayerLogic();

    // For editing a running effect, by the full name path of an emitter.
    void addParticleSystem(const std::string& groupName, const std::string& namePath);
    void refreshParticleSystemBaseOptions(const std::string& namePath);
    void setGLProgramState(const std::string& namePath, engine::ProgramState* state);

private:
    void layerEnded();
    void layerRemoved();
    void withLayerOf(const std::string& namePath, const std::function<void(ParticleLayer&, NamePath)>& function) const;

    std::map<std::string, engine::RefPtr<ParticleLayer>> layers_;
    int liveLayers_ = 0;
    int runningLayers_ = 0;
    bool emissionsPaused_ = false;
    Callback finishedCallback_;
    Callback endedCallback_;
};

}  // namespace cc
