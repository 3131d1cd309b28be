/*
 * Creates the effect named in the layout, adds it to the control at once or after a delay, and
 * restarts it on reset() or whenever the control is shown.
 */
#include "component/ui/controls/UIParticleBox.h"

#include "component/particles/ExtendParticleDataManager.h"
#include "component/particles/ParticleGroup.h"
#include "component/ui/layout/ControlFields.h"
#include "engine/actions/Actions.h"
#include "engine/nodes/ParticleSystem.h"

namespace cc {
namespace {

using Fields = ControlFields<ControlType::ParticleBox>;

// A particle group wins over a preset file of the same name. The position type and automatic
// removal from the layout apply only to a preset.
engine::Node* createEffect(const Fields& fields) {
    const std::string name = fields.name("effect");
    if (name.empty()) return nullptr;
    const ExtendParticleDataManager& groups = ExtendParticleDataManager::instance();
    if (groups.hasParticleGroup(name)) return groups.createParticleGroupByName(name);

    engine::ParticleSystem* system = engine::ParticleSystem::create(name);
    if (!system) return nullptr;
    system->setPositionType(fields.choice<engine::ParticleSystem::PositionType>("position_type"));
    system->setAutoRemoveOnFinish(fields.integer("auto_remove") != 0);
    return system;
}

}  // namespace

UIParticleBox::UIParticleBox(const std::string& formName, const std::string& elementName,
                             const UISourceControlData& data) {
    const Fields fields(data);
    initFromLayout(formName, elementName, data);
    effect_ = createEffect(fields);

    // An effect does nothing until it is in the scene.
    if (const float delay = fields.decimal("delay"); delay > 0) {
        // Until the delay is over the effect has no parent, and the reference in effect_ keeps it
        // alive.
        runAction(engine::act::after(delay, [this] { addChild(effect_); }));
    } else {
        addChild(effect_);
    }
}

// The casts pick the kind of effect; a null effect fails both, so nothing happens.
void UIParticleBox::reset() {
    if (auto* group = dynamic_cast<ParticleGroup*>(effect_.get())) group->reset();
    if (auto* system = dynamic_cast<engine::ParticleSystem*>(effect_.get())) system->resetSystem();
}

void UIParticleBox::setVisible(bool visible) {
    // Restarts on each call with true, even if the control is already visible.
    if (visible) reset();
    UIBase::setVisible(visible);
}

}  // namespace cc
