/*
 * Plays one effect as a tree of layers and counts them down towards its end. Layers report upwards
 * through two guarded callbacks: the last one to end fires the ended callback, and the last one to
 * lose its emitters fires the finished callback, hides the group and schedules its removal. Calls
 * for a single emitter go down by name path, with the group and layer names stripped on the way.
 */
#include "component/particles/ParticleGroup.h"

#include "component/Tools.h"
#include "component/particles/ExtendParticleDataManager.h"
#include "component/particles/ParticleLayer.h"
#include "engine/base/Post.h"

namespace cc {

ParticleGroup::ParticleGroup(const ParticleGroupEditorData& record) {
    placeAs(record, this);
    const ParticleLayer::Callbacks callbacks{liveness().guard([this] { layerEnded(); }),
                                             liveness().guard([this] { layerRemoved(); })};
    for (const auto& [name, layer] : record.layers) {
        layers_[name] = engine::make<ParticleLayer>(layer, *this, callbacks);
        addChild(layers_[name]);
    }
    liveLayers_ = runningLayers_ = static_cast<int>(layers_.size());
}

void ParticleGroup::layerEnded() {
    if (--runningLayers_ != 0) return;
    // The callback is copied first because it may replace `endedCallback_` while it runs.
    if (const Callback callback = endedCallback_) callback(this);
}

void ParticleGroup::layerRemoved() {
    --liveLayers_;
    doCheckAliveParticleLayerLogic();
}

void ParticleGroup::doCheckAliveParticleLayerLogic() {
    if (liveLayers_ != 0) return;
    if (const Callback callback = finishedCallback_) callback(this);
    setVisible(false);
    // Removal is put off because this can be reached from inside a child's removal callback. The
    // guard ties the posted call to the life of the group.
    engine::post(liveness().guard([this] { removeFromParent(); }));
}

void ParticleGroup::reset() {
    restartPath(getPathName());
    for (const auto& [name, layer] : layers_) layer->reset();
    // Layers that have lost all their emitters have nothing to start, so only the live ones count:
    // of 3 layers with 1 gone, 2 have to end again.
    runningLayers_ = liveLayers_;
}

void ParticleGroup::setVisible(bool visible) {
    ParticleNode::setVisible(visible);
    if (visible) reset();
}

void ParticleGroup::setPauseEmissions(bool paused) {
    if (std::exchange(emissionsPaused_, paused) == paused) return;
    for (const auto& [name, layer] : layers_) layer->setPauseEmissions(paused);
}

void ParticleGroup::setGLProgramState(engine::ProgramState* state) {
    for (const auto& [name, layer] : layers_) layer->setGLProgramState(state);
}

ParticleLayer* ParticleGroup::getLayer(const std::string& name) const {
    const auto* layer = findRecord(layers_, name);
    return layer ? layer->get() : nullptr;
}

void ParticleGroup::withLayerOf(const std::string& namePath,
                                const std::function<void(ParticleLayer&, NamePath)>& function) const {
    const std::vector<std::string> parts = Tools::split(namePath, kNamePathSeparator);
    // The path `fx\back\spark\tail` in group `fx` reaches layer `back` with `spark` and `tail`
    // left over. The span points into the local `parts`, so the function must not keep it.
    ParticleLayer* layer = parts.size() > 2 && parts[0] == getName() ? getLayer(parts[1]) : nullptr;
    if (layer) function(*layer, NamePath(parts).subspan(2));
}

void ParticleGroup::addParticleSystem(const std::string& groupName, const std::string& namePath) {
    std::vector<std::string> parts = Tools::split(namePath, kNamePathSeparator);
    // The lookup uses up `parts`, so `withLayerOf` splits the path afresh.
    const auto* record = ExtendParticleDataManager::instance().getParticleEmitterEditorData(parts);
    if (!record || groupName != getName()) return;
    withLayerOf(namePath, [record](ParticleLayer& layer, NamePath rest) { layer.addParticleSystem(rest, record->z); });
}

void ParticleGroup::refreshParticleSystemBaseOptions(const std::string& namePath) {
    withLayerOf(namePath, [](ParticleLayer& layer, NamePath rest) { layer.refreshParticleSystemBaseOptions(rest); });
}

void ParticleGroup::setGLProgramState(const std::string& namePath, engine::ProgramState* state) {
    withLayerOf(namePath, [state](ParticleLayer& layer, NamePath rest) { layer.setGLProgramState(rest, state); });
}

}  // namespace cc
