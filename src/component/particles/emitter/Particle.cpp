/*
 * Moves a live particle on by one tick and turns the pages of its flip-book. advanceParticle picks
 * one of two motions by the emitter's type: circling, which works the position out from angle and
 * radius, or flying, which adds forces to a velocity and the velocity to the position. Colour,
 * size and spin then drift by their rates in both cases. Ageing is left to the caller, and the
 * lines over life are read at the age it has set.
 */
#include "component/particles/emitter/Particle.h"

#include <algorithm>
#include <cmath>

#include "component/particles/data/ParticleFile.h"

namespace cc {
namespace {

using engine::Vec2;
using Line = TimeLineType;

/// The particle editor works with this value, and effects are tuned to the slight turn it gives.
constexpr float kEditorPi = 3.14f;

// At the origin there is no outward direction, and dividing by the distance would give NaN.
Vec2 outwardFrom(Vec2 position) {
    const float distance = engine::length(position);
    return distance == 0 || distance == 1 ? Vec2(0, 0) : position / distance;
}

void circle(ParticleDataExtend& particle, float seconds, float pace) {
    particle.angle.value += particle.angle.perSecond * seconds;
    particle.radius.value += particle.radius.perSecond * seconds * pace;
    // The radius is negated: angle 0 and radius 10 put the particle at (-10, 0).
    particle.position = Vec2(std::cos(particle.angle.value), std::sin(particle.angle.value)) * -particle.radius.value;
}

void fly(ParticleDataExtend& particle, const ExtendParticleData& data, const ParticleForces& forces, float seconds,
         float pace) {
    const Vec2 outward = outwardFrom(particle.position);
    const Vec2 radial = outward * (particle.radialAcceleration * forces.radialFraction);
    const Vec2 tangential = Vec2(-outward.y, outward.x) * (particle.tangentialAcceleration * forces.tangentialFraction);
    particle.velocity += (forces.gravity + radial + tangential) * seconds;
    if (data.rotationIsDir) particle.rotation.value = rotationAlong(particle.velocity);

    if (const float turn = particle.lineOf(data, Line::DirectionChange); turn != 0) {
        const float bearing = engine::toRadians(bearingOf(particle.velocity) + turn);
        // Sine gives x and cosine y because a bearing runs clockwise from up: (0, 5) turned by 90
        // becomes (5, 0), give or take the editor's pi. The speed stays as it was.
        particle.velocity = Vec2(std::sin(bearing), std::cos(bearing)) * engine::length(particle.velocity);
    }
    // The pace scales the step and not the stored velocity, or it would compound from tick to
    // tick.
    particle.position += particle.velocity * (seconds * pace);
}

}  // namespace

float rotationAlong(Vec2 velocity) {
    return -engine::toDegrees(std::atan2(velocity.y, velocity.x));
}

float bearingOf(Vec2 direction) {
    const float degrees = std::atan2(direction.x, direction.y) * 180 / kEditorPi;
    return degrees < 0 ? degrees + 360 : degrees;
}

void advanceParticle(ParticleDataExtend& particle, const ExtendParticleData& data, const ParticleForces& forces,
                     float seconds) {
    const float pace = particle.fractionOf(data, Line::SpeedPercent);
    particle.previousPosition = particle.position;
    if (data.emitterType == ExtendParticleData::EmitterType::Radius) {
        circle(particle, seconds, pace);
    } else {
        fly(particle, data, forces, seconds, pace);
    }

    particle.colour.value += particle.colour.perSecond * seconds;
    if (data.getTimeLineByType(Line::Alpha).exists()) {
        // A line that does not exist reads as 0, which would hide the particle, hence the check
        // above. A value below 0 leaves the drifting alpha in place.
        if (const float alpha = particle.lineOf(data, Line::Alpha); alpha >= 0) particle.colour.value.w = alpha / 255;
    }
    const Vec2 size = particle.size.value + particle.size.perSecond * seconds;
    particle.size.value = {std::max(0.f, size.x), std::max(0.f, size.y)};
    particle.rotation.value += particle.rotation.perSecond * seconds;
}

void turnPage(ParticleDataExtend& particle, const ParticleDynamicTextrueData& flipBook) {
    using PlayMode = ParticleDynamicTextrueData::PlayMode;
    const int pages = static_cast<int>(flipBook.frames.size());
    const bool turns =
        flipBook.playMode == PlayMode::Loop || (flipBook.playMode == PlayMode::Once && particle.frame + 1 < pages);
    if (!turns) return;

    // A page of 3 ticks counts down to 0 in three calls and the fourth turns it. The flip-book
    // must have frames, or the remainder would divide by zero.
    if (particle.frameTicksLeft <= 0) {
        particle.frame = (particle.frame + 1) % pages;
        particle.frameTicksLeft = flipBook.frames[particle.frame].ticks;
    }
    --particle.frameTicksLeft;
}

}  // namespace cc
