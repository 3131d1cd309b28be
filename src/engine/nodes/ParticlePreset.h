#pragma once

#include <array>
#include <optional>
#include <string>

#include "engine/base/Geometry.h"
#include "engine/render/BlendFunc.h"
#include "engine/render/Texture.h"

namespace engine {

/// What a ParticleSystem emits, as the common particle editors save it in a property list ("maxParticles",
/// "particleLifespan", "textureFileName" and so on).
struct ParticlePreset {
    /// A value that each particle draws from mean - variance .. mean + variance.
    struct Varying {
        float mean = 0;
        float variance = 0;

        float draw() const;
    };

    /// The traits of a particle. Angles are in degrees; pairs are the values at birth and at death.
    template <class T>
    struct Traits {
        T life{};
        T x{}, y{};
        T angle{};
        std::array<T, 2> size{};
        std::array<T, 2> spin{};
        std::array<T, 2> red{}, green{}, blue{}, alpha{};
        // Of particles that fall.
        T speed{}, radialAcceleration{}, tangentialAcceleration{};
        // Of particles that orbit.
        std::array<T, 2> radius{};
        T degreesPerSecond{};
    };
    using Birth = Traits<float>;

    enum class Motion { Fall = 0, Orbit = 1 };

    /// Nothing, and reported, if the file or its picture is missing or malformed.
    static std::optional<ParticlePreset> load(const std::string& path);

    Birth drawBirth() const;

    int maxParticles = 0;
    /// Seconds of emission; negative for ever.
    float duration = -1;
    Motion motion = Motion::Fall;
    Vec2 gravity;
    Traits<Varying> traits;
    BlendFunc blend;
    RefPtr<Texture> texture;
};

}  // namespace engine
