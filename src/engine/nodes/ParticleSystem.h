#pragma once

#include <string>
#include <vector>

#include "engine/nodes/DrawableNode.h"
#include "engine/nodes/ParticlePreset.h"

namespace engine {

/// A simple emitter that plays a ParticlePreset from the moment it enters the scene.
class ParticleSystem : public DrawableNode {
public:
    /// What carries a particle along once it is born. The values are those of layout files.
    enum class PositionType {
        Free = 0,      ///< Nothing: it stays in the world.
        Relative = 1,  ///< The emitter's parent.
        Grouped = 2,   ///< The emitter.
    };

    /// Null, and reported, if the file is missing or malformed.
    static ParticleSystem* create(const std::string& presetPath);

    explicit ParticleSystem(ParticlePreset preset);

    void setPositionType(PositionType type) { positionType_ = type; }
    void setAutoRemoveOnFinish(bool remove) { autoRemove_ = remove; }

    void pauseEmissions() { paused_ = true; }
    void resumeEmissions() { paused_ = false; }
    /// Removes every particle and starts again.
    void resetSystem();

    int getParticleCount() const { return static_cast<int>(particles_.size()); }

    void update(float seconds) override;
    void draw(Renderer& renderer, const Transform& world) override;

private:
    struct Particle {
        ParticlePreset::Birth birth;
        Vec2 emitterAtBirth;
        Vec2 position;
        Vec2 velocity;
        float age = 0;
    };

    bool isEmitting() const;
    void emit(float seconds);
    void move(Particle& particle, float seconds) const;
    Transform toCarrier() const;

    ParticlePreset preset_;
    std::vector<Particle> particles_;
    PositionType positionType_ = PositionType::Free;
    float elapsed_ = 0;
    float particlesDue_ = 0;
    bool paused_ = false;
    bool autoRemove_ = false;
};

}  // namespace engine
