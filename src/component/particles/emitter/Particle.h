#pragma once

#include <optional>

#include "component/particles/data/ExtendParticleData.h"
#include "engine/base/Geometry.h"

namespace cc {

struct ParticleDynamicTextrueData;

/// A value and how much it changes in a second.
template <class T>
struct Drifting {
    T value{};
    T perSecond{};
};

/// One live particle. Places are relative to the emitter's origin.
struct ParticleDataExtend {
    engine::Vec2 position;
    engine::Vec2 previousPosition;
    /// Where the emitter was at the birth, in the space that its position type names.
    engine::Vec2 emitterAtBirth;

    Drifting<engine::Vec4> colour;  ///< 0..1.
    Drifting<engine::Vec2> size;
    Drifting<float> rotation;

    float life = 0;
    float timeToLive = 0;

    /// The page of the flip-book that shows, and the ticks that it has yet to show.
    int frame = 0;
    int frameTicksLeft = 0;

    // Of particles that fly.
    engine::Vec2 velocity;
    float radialAcceleration = 0;
    float tangentialAcceleration = 0;

    // Of particles that circle.
    Drifting<float> angle;  ///< Radians. Of one that flies, the direction in which it was sent.
    Drifting<float> radius;

    float age() const { return life - timeToLive; }
    bool isDead() const { return timeToLive <= 0; }

    /// A time line that runs over the particle's life, now.
    float lineOf(const ExtendParticleData& data, TimeLineType type) const {
        return data.getTimeLineByType(type).getTimeLineValue(age(), life);
    }
    float fractionOf(const ExtendParticleData& data, TimeLineType percentLine) const {
        return lineOf(data, percentLine) / 100;
    }
};

/// What a nested emitter has taken over from the particle that carries it.
struct InheritedTraits {
    std::optional<float> direction;  ///< Radians.
    std::optional<float> speed;
    std::optional<Drifting<engine::Vec4>> colour;
};

/// What pulls at all the flying particles of an emitter in one tick.
struct ParticleForces {
    engine::Vec2 gravity;
    float radialFraction = 1;
    float tangentialFraction = 1;
};

/// One tick of a particle: its movement, colour, size and spin.
void advanceParticle(ParticleDataExtend& particle, const ExtendParticleData& data, const ParticleForces& forces,
                     float seconds);
void turnPage(ParticleDataExtend& particle, const ParticleDynamicTextrueData& flipBook);

/// The rotation, clockwise, that points a picture's x axis along a velocity.
float rotationAlong(engine::Vec2 velocity);
/// Degrees clockwise from straight up, 0..360.
float bearingOf(engine::Vec2 direction);

}  // namespace cc
