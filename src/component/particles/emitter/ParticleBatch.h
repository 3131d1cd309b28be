#pragma once

#include <optional>

#include "component/particles/emitter/Particle.h"

namespace cc {

struct ParticleCustomCreateZoneData;

/// Draws the particles that an emitter gives birth to in one go, from its time lines as they stand at that moment.
class ParticleBatch {
public:
    struct Birthplace {
        const ExtendParticleData& data;
        const InheritedTraits& inherited;
        const ParticleCustomCreateZoneData* zone;
        const ParticleDynamicTextrueData* flipBook;
        float loopTime;
    };

    ParticleBatch(const Birthplace& place, int count) : place_(place), data_(place.data), count_(count) {}

    ParticleDataExtend next();

private:
    float line(TimeLineType type) const;
    /// A line's value, spread by the line that follows it.
    float vary(TimeLineType type) const;

    engine::Vec2 drawPosition() const;
    engine::Vec4 drawColour(TimeLineType first, TimeLineType firstSpread) const;
    Drifting<engine::Vec4> drawColours(float life);
    Drifting<engine::Vec2> drawSizes(float life);
    void drawOrbit(ParticleDataExtend& particle) const;
    void drawFlight(ParticleDataExtend& particle);
    float drawFanAngle();

    Birthplace place_;
    const ExtendParticleData& data_;
    int count_;
    int born_ = 0;

    // What the first particle draws for all.
    std::optional<engine::Vec4> startColour_;
    std::optional<engine::Vec2> startSize_;
    std::optional<float> fanCentre_;
};

}  // namespace cc
