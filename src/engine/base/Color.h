#pragma once

#include <cstdint>

namespace engine {

constexpr std::uint8_t kOpaque = 255;

/// Scales one 8-bit channel by another, with 255 standing for 1.
constexpr std::uint8_t modulate(std::uint8_t a, std::uint8_t b) {
    return static_cast<std::uint8_t>(a * b / 255);
}

/// A tint; white leaves a picture as it is.
struct Color {
    std::uint8_t r = 255, g = 255, b = 255;

    static constexpr Color fromRgb(std::uint32_t rgb) {
        return {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
                static_cast<std::uint8_t>(rgb)};
    }
    constexpr Color operator*(Color other) const {
        return {modulate(r, other.r), modulate(g, other.g), modulate(b, other.b)};
    }
    bool operator==(const Color&) const = default;
};

/// A colour with an opacity, not premultiplied.
struct Rgba {
    std::uint8_t r = 255, g = 255, b = 255, a = kOpaque;

    static constexpr Rgba from(Color color, std::uint8_t alpha = kOpaque) { return {color.r, color.g, color.b, alpha}; }
    static constexpr Rgba fromArgb(std::uint32_t argb) {
        return from(Color::fromRgb(argb), static_cast<std::uint8_t>(argb >> 24));
    }
    constexpr Color color() const { return {r, g, b}; }
    constexpr Rgba premultiplied() const { return {modulate(r, a), modulate(g, a), modulate(b, a), a}; }
    bool operator==(const Rgba&) const = default;
};

constexpr Color kWhite{255, 255, 255};
constexpr Color kBlack{0, 0, 0};

}  // namespace engine
