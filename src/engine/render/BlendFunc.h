#pragma once

#include <cstdint>

namespace engine {

/// The values are OpenGL's, which is how data files store them.
enum class BlendFactor : std::uint32_t {
    Zero = 0,
    One = 1,
    SrcColor = 768,
    OneMinusSrcColor = 769,
    SrcAlpha = 770,
    OneMinusSrcAlpha = 771,
    DstAlpha = 772,
    OneMinusDstAlpha = 773,
    DstColor = 774,
    OneMinusDstColor = 775,
    SrcAlphaSaturate = 776,
};

/// How new pixels combine with those already drawn: new x `source` + old x `destination`.
struct BlendFunc {
    BlendFactor source = BlendFactor::One;
    BlendFactor destination = BlendFactor::OneMinusSrcAlpha;

    /// From the numbers of a data file. A number that is no factor gives that of premultiplied blending.
    static BlendFunc fromRaw(int source, int destination);

    bool operator==(const BlendFunc&) const = default;
};

inline constexpr BlendFunc kBlendPremultiplied{BlendFactor::One, BlendFactor::OneMinusSrcAlpha};
inline constexpr BlendFunc kBlendStraightAlpha{BlendFactor::SrcAlpha, BlendFactor::OneMinusSrcAlpha};
inline constexpr BlendFunc kBlendAdditive{BlendFactor::SrcAlpha, BlendFactor::One};
inline constexpr BlendFunc kBlendOpaque{BlendFactor::One, BlendFactor::Zero};

}  // namespace engine
