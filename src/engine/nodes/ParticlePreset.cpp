/*
 * Turns a particle editor's property list into a preset, and draws the random traits of single
 * particles from it. Loading reads the numbers first, rejects a preset that could not emit, and
 * only then fetches the texture. Most traits are kept as a mean and a variance; drawBirth() later
 * fixes them to plain numbers, once for each particle. Sizes and radii have a special value at
 * death that ties them to the value drawn at birth.
 */
#include "engine/nodes/ParticlePreset.h"

#include <algorithm>

#include "engine/base/MissingAssets.h"
#include "engine/base/Random.h"
#include "engine/io/Assets.h"
#include "engine/io/Files.h"
#include "engine/io/PropertyList.h"
#include "engine/render/TextureCache.h"

namespace engine {
namespace {

constexpr float kMostParticles = 10000;
/// As a size or radius at death: the same as at birth.
constexpr float kUnchanged = -1;

using Varying = ParticlePreset::Varying;

ParticlePreset::Traits<Varying> readTraits(const PropertyList& file) {
    // Unless a key is given for it, the variance is looked up under the key with "Variance" added,
    // as in "angle" and "angleVariance".
    const auto read = [&](const std::string& key, const std::string& varianceKey = {}) {
        return Varying{file[key].number(), file[varianceKey.empty() ? key + "Variance" : varianceKey].number()};
    };
    // Colour keys carry the channel's name at their end, after "Variance" too: "startColorRed"
    // goes with "startColorVarianceRed". The pair holds birth, then death.
    const auto channel = [&](const std::string& name) {
        return std::array{read("startColor" + name, "startColorVariance" + name),
                          read("finishColor" + name, "finishColorVariance" + name)};
    };
    // The positions have a mean of 0 because they are offsets from the emitter. The radius runs
    // from the largest at birth to the smallest at death, so orbiting particles normally spiral
    // inwards.
    return {.life = read("particleLifespan"),
            .x = {0, file["sourcePositionVariancex"].number()},
            .y = {0, file["sourcePositionVariancey"].number()},
            .angle = read("angle"),
            .size = {read("startParticleSize"), read("finishParticleSize")},
            .spin = {read("rotationStart"), read("rotationEnd")},
            .red = channel("Red"),
            .green = channel("Green"),
            .blue = channel("Blue"),
            .alpha = channel("Alpha"),
            .speed = read("speed"),
            .radialAcceleration = read("radialAcceleration", "radialAccelVariance"),
            .tangentialAcceleration = read("tangentialAcceleration", "tangentialAccelVariance"),
            .radius = {read("maxRadius"), read("minRadius")},
            .degreesPerSecond = read("rotatePerSecond")};
}

std::array<float, 2> drawEnds(const std::array<Varying, 2>& ends) {
    return {ends[0].draw(), ends[1].draw()};
}

// The marker is compared with the mean at death, and a match ignores the variance there. The drawn
// start is reused, not drawn again: a start of 23 gives 23 and 23, so the particle keeps its size
// for life.
std::array<float, 2> drawLengths(const std::array<Varying, 2>& ends) {
    const float start = ends[0].draw();
    return {start, ends[1].mean == kUnchanged ? start : ends[1].draw()};
}

BlendFunc readBlend(const PropertyList& file) {
    const auto factor = [&](const char* key) {
        constexpr float kNoFactor = -1;
        constexpr auto kLastFactor = static_cast<float>(BlendFactor::SrcAlphaSaturate);
        const float raw = file[key].number(kNoFactor);
        // The range is checked while the value is still a float, so that the conversion to int
        // cannot overflow. A missing or unknown factor becomes -1.
        return static_cast<int>(raw >= 0 && raw <= kLastFactor ? raw : kNoFactor);
    };
    BlendFunc blend = BlendFunc::fromRaw(factor("blendFuncSource"), factor("blendFuncDestination"));
    // Editors work with straight alpha; here the colour has been multiplied by it already.
    if (blend.source == BlendFactor::SrcAlpha) blend.source = BlendFactor::One;
    return blend;
}

}  // namespace

float ParticlePreset::Varying::draw() const {
    // The result is not clamped: a mean of 1 with a variance of 2 can give -1. Whoever uses the
    // value has to cope with that.
    return mean + variance * Random::looks().signedUnit();
}

std::optional<ParticlePreset> ParticlePreset::load(const std::string& path) {
    const auto xml = readAsset(path);
    if (!xml) return std::nullopt;
    // A file that does not parse goes on as an empty list, so that the check further down deals
    // with it too.
    const PropertyList file = PropertyList::parse(*xml).value_or(PropertyList{});

    ParticlePreset preset;
    // The clamp has to come before the cast, since a float outside the range of int has no defined
    // conversion.
    preset.maxParticles = static_cast<int>(std::clamp(file["maxParticles"].number(), 0.f, kMostParticles));
    // The preset's own default is the fallback, so a file without a duration emits for ever.
    preset.duration = file["duration"].number(preset.duration);
    preset.motion = file["emitterType"].number() == 0 ? Motion::Fall : Motion::Orbit;
    preset.gravity = {file["gravityx"].number(), file["gravityy"].number()};
    preset.traits = readTraits(file);
    preset.blend = readBlend(file);
    // ParticleSystem::emit() divides by the mean life, so it must be above zero.
    if (preset.maxParticles == 0 || preset.traits.life.mean <= 0) {
        MissingAssets::instance().report(path, "not a particle preset");
        return std::nullopt;
    }
    // The picture's name is relative to the folder of the preset, not to the asset root.
    preset.texture = TextureCache::instance().addImage(normalPath(folderOf(path) + file["textureFileName"].text()));
    if (!preset.texture) return std::nullopt;
    return preset;
}

ParticlePreset::Birth ParticlePreset::drawBirth() const {
    return {.life = traits.life.draw(),
            .x = traits.x.draw(),
            .y = traits.y.draw(),
            .angle = traits.angle.draw(),
            .size = drawLengths(traits.size),
            .spin = drawEnds(traits.spin),
            .red = drawEnds(traits.red),
            .green = drawEnds(traits.green),
            .blue = drawEnds(traits.blue),
            .alpha = drawEnds(traits.alpha),
            .speed = traits.speed.draw(),
            .radialAcceleration = traits.radialAcceleration.draw(),
            .tangentialAcceleration = traits.tangentialAcceleration.draw(),
            .radius = drawLengths(traits.radius),
            .degreesPerSecond = traits.degreesPerSecond.draw()};
}

}  // namespace engine
