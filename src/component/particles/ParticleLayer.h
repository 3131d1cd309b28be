#pragma once

#include <functional>
#include <map>
#include <string>

#include "component/particles/ParticleNode.h"

class ParticleSystemExtend;

namespace cc {

struct ParticleEmitterEditorData;
struct ParticleLayerEditorData;

/// Some emitters of a group that move as one. It tells the group when all have ended, and when all have gone.
class ParticleLayer : public ParticleNode {
public:
    struct Callbacks {
        std::function<void()> ended;
        std::function<void()> removed;
    };

    ParticleLayer(const ParticleLayerEditorData& record, engine::Node& group, Callbacks callbacks);

    void reset();
    void setPauseEmissions(bool paused);
    void setGLProgramState(engine::ProgramState* state);
    ParticleSystemExtend* getEmitter(const std::string& name) const;

    // For editing a running effect. The path starts with the name of an emitter.
    void addParticleSystem(NamePath path, int z);
    void refreshParticleSystemBaseOptions(NamePath path);
    void setGLProgramState(NamePath path, engine::ProgramState* state);

private:
    void addEmitter(const ParticleEmitterEditorData& record);

    Callbacks callbacks_;
    std::string namePath_;
    std::map<std::string, engine::RefPtr<ParticleSystemExtend>> emitters_;
    int runningEmitters_ = 0;
};

}  // namespace cc
