/*
 * Builds the emitters of one layer, with the emitters nested in them, and folds their endings into
 * two reports to the group. A top emitter lowers the running count when it ends and leaves the map
 * when it is removed; a report goes up when the count reaches 0 or the map is empty. Edit calls
 * use the first part of the path to pick the emitter and hand it the rest.
 */
#include "component/particles/ParticleLayer.h"

#include "component/particles/data/ParticleFile.h"
#include "component/particles/emitter/ParticleSystemQuadExtend.h"

namespace cc {
namespace {

// Goes depth first, parent before child, with `path` holding the names below `top`: for a child
// `a` that has a child `b`, the calls get {a} and then {a, b}.
void nestEmitters(ParticleSystemExtend& top, const ParticleEmitterEditorData& parent, std::vector<std::string>& path) {
    for (const auto& [name, child] : parent.children) {
        path.push_back(name);
        top.addParticleSystem(path, 0);
        nestEmitters(top, child, path);
        path.pop_back();
    }
}

}  // namespace

ParticleLayer::ParticleLayer(const ParticleLayerEditorData& record, engine::Node& group, Callbacks callbacks)
    : callbacks_(std::move(callbacks)), namePath_(record.namePath) {
    placeAs(record, &group);
    for (const auto& [name, emitter] : record.emitters) addEmitter(emitter);
}

void ParticleLayer::addEmitter(const ParticleEmitterEditorData& record) {
    auto* emitter = ParticleSystemQuadExtend::create();
    emitter->placeAs(record, getRootNode());
    emitter->initWithExtendParticalDataNamePath(record.namePath);
    std::vector<std::string> path;
    nestEmitters(*emitter, record, path);

    emitter->setEndedCallback(liveness().guard([this] {
        if (--runningEmitters_ == 0) callbacks_.ended();
    }));
    // The name is copied because the record can be a temporary, as it is when `addParticleSystem`
    // makes one.
    emitter->setRemovedCallback(liveness().guard([this, name = record.name] {
        emitters_.erase(name);
        if (emitters_.empty()) callbacks_.removed();
    }));
    emitters_[record.name] = emitter;
    ++runningEmitters_;
    addChild(emitter);
}

void ParticleLayer::reset() {
    restartPath(getPathName());
    for (const auto& [name, emitter] : emitters_) emitter->resetSystem();
    // Removed emitters are no longer in the map, so the count covers just those that can end
    // again.
    runningEmitters_ = static_cast<int>(emitters_.size());
}

void ParticleLayer::setPauseEmissions(bool paused) {
    for (const auto& [name, emitter] : emitters_) {
        if (paused) {
            emitter->pauseEmissions();
        } else {
            emitter->resumeEmissions();
        }
    }
}

void ParticleLayer::setGLProgramState(engine::ProgramState* state) {
    for (const auto& [name, emitter] : emitters_) emitter->setGLProgramState(state);
}

ParticleSystemExtend* ParticleLayer::getEmitter(const std::string& name) const {
    const auto* emitter = findRecord(emitters_, name);
    return emitter ? emitter->get() : nullptr;
}

void ParticleLayer::addParticleSystem(NamePath path, int z) {
    if (path.empty()) return;
    // A missing emitter is made from a bare record, without children or a motion path.
    // `addEmitter` puts it in the map, so the lookup below finds it.
    if (!getEmitter(path.front())) {
        addEmitter({{.name = path.front(), .namePath = joinNamePath(namePath_, path.front()), .z = z}});
    }
    getEmitter(path.front())->addParticleSystem(path.subspan(1), z);
}

void ParticleLayer::refreshParticleSystemBaseOptions(NamePath path) {
    if (auto* emitter = path.empty() ? nullptr : getEmitter(path.front())) {
        emitter->refreshBaseOptionsFromExtendParticleData(path.subspan(1));
    }
}

void ParticleLayer::setGLProgramState(NamePath path, engine::ProgramState* state) {
    if (auto* emitter = path.empty() ? nullptr : getEmitter(path.front())) {
        emitter->setGLProgramState(path.subspan(1), state);
    }
}

}  // namespace cc
