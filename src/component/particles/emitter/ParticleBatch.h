#pragma once

#include <optional>

#include "component/particles/emitter/Particle.h"
#include "component/particles/emitter/SpreadDraws.h"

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

    /// Takes the seed of its spread from the looks stream.
    ParticleBatch(const Birthplace& place, int count);

    ParticleDataExtend next();

private:
    float line(TimeLineType type) const;
    /// In [-1, 1).
    float spread() { return spread_.next(); }
    /// A line's value, spread by the line that follows it.
    float vary(TimeLineType type);

    engine::Vec2 onOutline(engine::Vec2 half, bool round);
    engine::Vec2 drawPosition();
    engine::Vec4 drawColour(TimeLineType first, TimeLineType firstSpread);
    Drifting<engine::Vec4> drawColours(float life);
    Drifting<engine::Vec2> drawSizes(float life);
    void drawOrbit(ParticleDataExtend& particle);
    void drawFlight(ParticleDataExtend& particle);
    float drawFanAngle();

    Birthplace place_;
    const ExtendParticleData& data_;
    int count_;
    int born_ = 0;
    SpreadDraws spread_;

    // What the first particle draws for all.
    std::optional<engine::Vec4> startColour_;
    std::optional<engine::Vec2> startSize_;
    std::optional<float> fanCentre_;
};

}  // namespace cc
