/*
 * Draws the starting state of each particle of one batch: life, place, colour, size, rotation and
 * motion. The emitter's time lines are read at the one loop time given in the Birthplace, and each
 * value is spread by draws from the batch's own generator. The start colour, start size and fan
 * centre are remembered from particle to particle, so that a batch can share them. The data and
 * inherited traits are held by reference and must outlive the batch.
 */
#include "component/particles/emitter/ParticleBatch.h"

#include <algorithm>
#include <cmath>

#include "component/particles/data/ParticleFile.h"
#include "engine/base/Random.h"

namespace cc {
namespace {

using engine::Random;
using engine::Vec2;
using engine::Vec4;
using Line = TimeLineType;

/// An end size or radius of this value keeps the start's.
constexpr float kSameAsStart = -1;
/// From a start line to its end line.
constexpr int kToEnd = 2;

// It has no 0, which would put a point of the outline on the middle line.
float signOf(float draw) {
    return draw < 0 ? -1 : 1;
}

template <class T>
Drifting<T> drifting(T from, T to, float seconds) {
    // From 10 to 30 over 4 seconds is 5 a second. A life of 0 gets no drift instead of a division
    // by zero.
    return {from, seconds > 0 ? (to - from) / seconds : T{}};
}

template <class Element>
int anyIndexOf(const std::vector<Element>& list) {
    return Random::looks().below(static_cast<int>(list.size()));
}

}  // namespace

ParticleBatch::ParticleBatch(const Birthplace& place, int count)
    : place_(place), data_(place.data), count_(count), spread_(static_cast<std::uint16_t>(Random::looks().next())) {}

/// A point on the outline of the square from -1 to 1, or of the circle in it. Longer sides get more of them.
Vec2 ParticleBatch::onOutline(Vec2 half, bool round) {
    const float sum = half.x + half.y;
    // With halves of 30 and 10, three draws in four fall below 0.75 and go to the horizontal
    // sides. A sum of 0 would divide by zero.
    const bool alongX = sum == 0 || std::abs(spread()) < half.x / sum;
    const float along = spread();
    const float across = signOf(spread()) * (round ? std::sqrt(1 - along * along) : 1);
    return alongX ? Vec2(along, across) : Vec2(across, along);
}

float ParticleBatch::line(Line type) const {
    return data_.getTimeLineByType(type).getTimeLineValue(place_.loopTime, data_.duration);
}

// Relies on TimeLineType listing a spread straight after its value: 5 with a spread of 2 and a
// draw of -0.5 gives 4.
float ParticleBatch::vary(Line type) {
    return line(type) + line(type + 1) * spread();
}

ParticleDataExtend ParticleBatch::next() {
    ParticleDataExtend particle;
    // The life comes first because the drifts of colour, size, rotation and radius are spread over
    // it.
    particle.life = particle.timeToLive = std::max(0.f, vary(Line::Life));
    if (const auto* book = place_.flipBook) {
        particle.frame = book->randomStart ? anyIndexOf(book->frames) : 0;
        particle.frameTicksLeft = book->frames[particle.frame].ticks;
    }
    particle.position = particle.previousPosition = drawPosition();
    // An inherited colour brings its rate of change along, which was worked out for the carrier's
    // life and not for this one.
    particle.colour = place_.inherited.colour ? *place_.inherited.colour : drawColours(particle.life);
    particle.size = drawSizes(particle.life);

    const float baseRotation = vary(Line::BaseRotation);
    const float startRotation = baseRotation + vary(Line::StartSpin);
    // The base rotation is drawn once and is in both ends, so it shifts the spin without changing
    // its rate: base 90 and spin 0 to 180 over 2 seconds turn from 90 to 270, at 90 a second.
    particle.rotation = drifting(startRotation, baseRotation + vary(Line::EndSpin), particle.life);

    if (data_.emitterType == ExtendParticleData::EmitterType::Radius) {
        drawOrbit(particle);
    } else {
        drawFlight(particle);
    }
    ++born_;
    return particle;
}

Vec2 ParticleBatch::drawPosition() {
    using Shape = ExtendParticleData::SpawnShape;
    const Vec2 half = Vec2(line(Line::AreaWidth), line(Line::AreaHeight)) / 2.f;
    // The braces fix the order of the two draws, x before y; parentheses would leave it open.
    const auto anywhere = [this, half] { return half * Vec2{spread(), spread()}; };

    switch (data_.spawnShape) {
        case Shape::Rectangle: return data_.edgeOnly ? half * onOutline(half, false) : anywhere();
        case Shape::Ellipse: {
            const Vec2 edge = half * onOutline(half, true);
            // Scaling an outline point by an even draw fills the ellipse more densely towards its
            // centre.
            return data_.edgeOnly ? edge : edge * spread();
        }
        case Shape::Zone:
            if (const auto* zone = place_.zone; zone && !zone->points.empty()) {
                const Vec2 point = zone->offsetOf(zone->points[anyIndexOf(zone->points)]);
                // The area serves as a jitter around the chosen pixel here. A missing or empty
                // zone gives the origin.
                return point + anywhere();
            }
    }
    return {0, 0};
}

Vec4 ParticleBatch::drawColour(Line first, Line firstSpread) {
    Vec4 colour{1, 1, 1, 1};
    // The start line decides for the end colour too: without it both are white, and nothing
    // drifts.
    if (!data_.getTimeLineByType(Line::StartColour).exists()) return colour;
    for (int channel = 0; channel < Vec4::length(); ++channel) {
        colour[channel] = std::clamp((line(first + channel) + line(firstSpread + channel) * spread()) / 255, 0.f, 1.f);
    }
    return colour;
}

Drifting<Vec4> ParticleBatch::drawColours(float life) {
    using Mode = ExtendParticleData::ColorMode;
    if (!startColour_ || !data_.sharedStartColor) startColour_ = drawColour(Line::StartColour, Line::StartColourVar);

    // The end is drawn for each particle even if the start is shared, so colours that start alike
    // may part.
    auto colour = drifting(*startColour_, drawColour(Line::EndColour, Line::EndColourVar), life);
    const float hueChanges = data_.colorMode == Mode::All || data_.colorMode == Mode::ColourOnly;
    const float alphaChanges = data_.colorMode == Mode::All || data_.colorMode == Mode::AlphaOnly;
    colour.perSecond *= Vec4(hueChanges, hueChanges, hueChanges, alphaChanges);
    return colour;
}

Drifting<Vec2> ParticleBatch::drawSizes(float life) {
    const auto drawSize = [this](int stage) {
        // The stage is 0 for the start or kToEnd for the end: StartWidth 29 + 2 is EndWidth 31,
        // whose spread is 32.
        const auto side = [&](Line start) { return std::max(0.f, vary(start + stage)); };
        if (data_.separateSizeXY) return Vec2{side(Line::StartWidth), side(Line::StartHeight)};
        return Vec2(side(Line::StartSize));
    };
    if (!startSize_ || !data_.sharedStartSize) startSize_ = drawSize(0);

    // The marker is compared with the bare line, before any spread could blur it, and has no such
    // meaning for separate widths and heights.
    const bool keeps = data_.keepStartSize || (!data_.separateSizeXY && line(Line::EndSize) == kSameAsStart);
    return drifting(*startSize_, keeps ? *startSize_ : drawSize(kToEnd), life);
}

void ParticleBatch::drawOrbit(ParticleDataExtend& particle) {
    const float radius = vary(Line::StartRadius);
    const bool keepsRadius = line(Line::EndRadius) == kSameAsStart;
    particle.radius = drifting(radius, keepsRadius ? radius : vary(Line::EndRadius), particle.life);
    particle.angle = {engine::toRadians(vary(Line::Angle)), engine::toRadians(vary(Line::RotatePerSecond))};
}

float ParticleBatch::drawFanAngle() {
    if (!fanCentre_) fanCentre_ = vary(Line::Angle);
    const float halfFan = std::max(0.f, line(Line::FanSpread));
    // The places run from -1 up to but not including 1: four particles with a spread of 180 lie at
    // -180, -90, 0 and 90 from the centre, so that the ends of a full circle do not coincide.
    const float place = 2 * static_cast<float>(born_) / static_cast<float>(count_) - 1;
    return *fanCentre_ + halfFan * place + line(Line::FanJitter) * spread();
}

void ParticleBatch::drawFlight(ParticleDataExtend& particle) {
    particle.radialAcceleration = vary(Line::RadialAccel);
    particle.tangentialAcceleration = vary(Line::TangentialAccel);

    float speed = vary(Line::Speed);
    float direction = engine::toRadians(data_.evenAngleSpread ? drawFanAngle() : vary(Line::Angle));
    // A fan keeps its own speed and direction; the carrier's would send all its particles the same
    // way.
    if (!data_.evenAngleSpread) {
        speed = place_.inherited.speed.value_or(speed);
        direction = place_.inherited.direction.value_or(direction);
    }
    particle.velocity = Vec2(std::cos(direction), std::sin(direction)) * speed;
    // Kept because setOffWith hands this direction on to nested emitters.
    particle.angle.value = direction;
    if (data_.rotationIsDir) particle.rotation.value = rotationAlong(particle.velocity);
}

}  // namespace cc
