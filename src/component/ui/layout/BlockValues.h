#pragma once

/// The layout values that the form file holds for each block (one block for each element of a form).
/// Rectangles are in editor coordinates: design units from the top left of the design screen, y down.

#include <array>
#include <cstdint>

namespace cc {

enum class FormDataType : int {
    Kind = 0,
    ZOrder = 1,
    /// Each of the three animations is a file of the form file's list, an action in it, and a start frame.
    MainAnimationFile = 2,
    MainAnimationAction = 3,
    MainAnimationOption = 4,
    Alignment = 5,
    Hidden = 7,
    X = 9,
    Y = 10,
    Width = 11,
    Height = 12,
    ScaleXPercent = 15,
    ScaleYPercent = 16,
    FitMode = 17,
    Dissolves = 18,
    SecondAnimationFile = 19,
    SecondAnimationAction = 20,
    SecondAnimationOption = 21,
    ThirdAnimationFile = 22,
    ThirdAnimationAction = 23,
    ThirdAnimationOption = 24,
};

/// The bits of FormDataType::Alignment: which distances an element keeps on a screen of another shape.
namespace alignment {
inline constexpr int kNone = -1;
inline constexpr int kLeft = 1 << 0;
inline constexpr int kCentreX = 1 << 1;
inline constexpr int kRight = 1 << 2;
inline constexpr int kTop = 1 << 3;
inline constexpr int kCentreY = 1 << 4;
inline constexpr int kBottom = 1 << 5;
inline constexpr int kTopAlias = 1 << 6;
}  // namespace alignment

struct BlockValues {
    static constexpr std::size_t kCount = 25;
    /// Only blocks of this kind store the third animation.
    static constexpr std::int16_t kKindWithThirdAnimation = 3;

    std::array<std::int16_t, kCount> values{};

    std::int16_t& operator[](FormDataType type) { return values[static_cast<std::size_t>(type)]; }
    std::int16_t operator[](FormDataType type) const { return values[static_cast<std::size_t>(type)]; }

    std::size_t storedCount() const {
        const bool hasThird = (*this)[FormDataType::Kind] == kKindWithThirdAnimation;
        return hasThird ? kCount : static_cast<std::size_t>(FormDataType::ThirdAnimationFile);
    }
};

}  // namespace cc
