/*
 * Emits particles at a steady rate, ages and moves them in update(), and draws each as a textured
 * square. A particle keeps the traits drawn at its birth, the emitter's place at that moment, and
 * its own offset from that place. The place is stored in the space of whatever carries the
 * particle, and draw() brings it back into the node's space, which lets particles stay behind when
 * the emitter moves. How far a particle is through its life decides its size, spin, colour and
 * orbit radius.
 */
#include "engine/nodes/ParticleSystem.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

Vec2 heading(float degrees) {
    return {std::cos(toRadians(degrees)), std::sin(toRadians(degrees))};
}

float valueAt(const std::array<float, 2>& ends, float progress) {
    return lerp(ends[0], ends[1], progress);
}

Rgba colorAt(const ParticlePreset::Birth& birth, float progress) {
    const auto channel = [&](const std::array<float, 2>& ends) {
        // Variance can push a channel outside 0..1, and a float that does not fit a byte has no
        // defined conversion.
        return static_cast<std::uint8_t>(std::min(std::max(0.f, valueAt(ends, progress)), 1.f) * kOpaque);
    };
    return {channel(birth.red), channel(birth.green), channel(birth.blue), channel(birth.alpha)};
}

}  // namespace

ParticleSystem* ParticleSystem::create(const std::string& presetPath) {
    auto preset = ParticlePreset::load(presetPath);
    return preset ? make<ParticleSystem>(std::move(*preset)) : nullptr;
}

ParticleSystem::ParticleSystem(ParticlePreset preset) : preset_(std::move(preset)) {
    // This reads the member because the parameter has been moved from.
    setBlendFunc(preset_.blend);
    scheduleUpdate();
}

// A pause stays in force: a paused system is emptied here but emits again only after
// resumeEmissions().
void ParticleSystem::resetSystem() {
    particles_.clear();
    elapsed_ = 0;
    particlesDue_ = 0;
}

void ParticleSystem::update(float seconds) {
    if (!paused_ && isEmitting()) emit(seconds);
    // Ageing and erasing come before moving. What is left has a positive life and an age below it,
    // so the divisions by life in move() and draw() are sound, even if a life of zero or less was
    // drawn.
    for (Particle& particle : particles_) particle.age += seconds;
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.birth.life; });
    for (Particle& particle : particles_) move(particle, seconds);
    // Time does not count while paused, so a system paused before its duration is over still
    // counts as emitting and is not removed.
    if (autoRemove_ && !isEmitting() && particles_.empty()) removeFromParent();
}

bool ParticleSystem::isEmitting() const {
    // The comparison includes the end, so a duration of 0 still emits during one update.
    return preset_.duration < 0 || elapsed_ <= preset_.duration;
}

void ParticleSystem::emit(float seconds) {
    elapsed_ += seconds;
    // At this rate the emitter is just full when its first particle dies.
    const float perSecond = static_cast<float>(preset_.maxParticles) / preset_.traits.life.mean;
    const auto room = static_cast<float>(preset_.maxParticles - getParticleCount());
    // Fractions carry over between frames: 100 particles living 2 seconds make 50 a second, or
    // about 0.83 in a frame of 1/60 second. The limit to the free room keeps the count within the
    // maximum and stops a backlog from building up while the emitter is full.
    for (particlesDue_ = std::min(particlesDue_ + perSecond * seconds, room); particlesDue_ >= 1; --particlesDue_) {
        const auto birth = preset_.drawBirth();
        particles_.push_back(
            {birth, toCarrier().apply(Vec2{0, 0}), {birth.x, birth.y}, heading(birth.angle) * birth.speed});
    }
}

void ParticleSystem::move(Particle& particle, float seconds) const {
    const ParticlePreset::Birth& birth = particle.birth;
    if (preset_.motion == ParticlePreset::Motion::Orbit) {
        const float radius = valueAt(birth.radius, particle.age / birth.life);
        // An orbit follows from the age alone, so velocity and the drawn offset play no part. The
        // minus sign puts angle 0 on the left: radius 50 gives (-50, 0).
        particle.position = -heading(birth.angle + birth.degreesPerSecond * particle.age) * radius;
        return;
    }
    const float away = length(particle.position);
    // At the emitter's place itself there is no outward direction. Zero avoids dividing by zero
    // and leaves gravity alone to act.
    const Vec2 outwards = away > 0 ? particle.position / away : Vec2{0, 0};
    // This is the outward direction turned a quarter anticlockwise: (1, 0) becomes (0, 1).
    const Vec2 sideways{-outwards.y, outwards.x};
    particle.velocity +=
        (preset_.gravity + outwards * birth.radialAcceleration + sideways * birth.tangentialAcceleration) * seconds;
    particle.position += particle.velocity * seconds;
}

// Maps the node's space to the one in which birthplaces are kept. For grouped particles this is
// the identity, so they follow the node.
Transform ParticleSystem::toCarrier() const {
    switch (positionType_) {
        case PositionType::Free: return getNodeToWorldTransform();
        case PositionType::Relative: return getNodeToParentTransform();
        default: return {};
    }
}

void ParticleSystem::draw(Renderer& renderer, const Transform& world) {
    if (!renderer.shows(getDisplayedColor())) return;
    constexpr Rect kUnitSquare{-0.5f, -0.5f, 1, 1};
    constexpr Rect kWholeTexture{0, 0, 1, 1};
    // This uses the node's present transform, while birthplaces were stored with the one at birth.
    // If the node has since moved 30 to the right in its carrier, the birthplace comes out 30 to
    // its left and so stays put.
    const Transform fromCarrier = toCarrier().inverse();
    for (const Particle& particle : particles_) {
        const float progress = particle.age / particle.birth.life;
        const float size = std::max(valueAt(particle.birth.size, progress), 0.f);
        const Transform place = Transform::from(fromCarrier.apply(particle.emitterAtBirth) + particle.position,
                                                valueAt(particle.birth.spin, progress), {size, size});
        const Rgba color = modulated(colorAt(particle.birth, progress).premultiplied(), vertexColor());
        renderer.drawQuad(materialWith(preset_.texture), Quad::covering(kUnitSquare, kWholeTexture, color),
                          world * place);
    }
}

}  // namespace engine
