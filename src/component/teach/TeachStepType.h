#pragma once

#include <cstdint>
#include <span>
#include <string_view>

/// The layout of a tutorial step's values, which the steps and the content compiler share.
namespace cc {

/// How a value is stored in "teachData.bin". A kind beyond these takes no bytes.
enum class TeachFieldKind : std::int16_t {
    Int = 1,
    String = 2,
    Rect = 3,  ///< From the top left of the design screen, y down.
    Float = 4,
    Animation = 5,
    List = 6,  ///< A switch, which is on when it is exactly 1.
    Point = 7,
    Action = 8,
};

struct TeachField {
    /// What a string names, for the compiler to check.
    enum class Names { Nothing, Picture, Form };

    /// Its key in content/tutorials.
    std::string_view key;
    TeachFieldKind kind;
    Names names = Names::Nothing;
};

struct TeachStepType {
    int id;
    std::string_view name;
    /// In the order of the file.
    std::span<const TeachField> fields;
};

}  // namespace cc
