#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "component/actions/ActionData.h"

namespace pack {

/// What a step is given in the source, which also settles how it is stored.
enum class Argument {
    Number,
    Integer,
    Flag,
    Point,
    Pair,    ///< [x, y] or one number for both, stored as two numbers.
    Angles,  ///< Degrees, or [x, y, z].
    Colour,  ///< Stored as three integers.
    Path,    ///< A list of points, stored in a spline's ten slots.
    Text,
    Components,  ///< Four numbers, stored as one text.
    Place,
    Action,
    Form,
    Sound,
    Music,
    Animation,
    ParticleGroup,
};

struct Verb {
    std::string_view name;
    std::vector<Argument> arguments;
};

/// One verb for each `cc::ActionType`, in the order of their numbers.
std::span<const Verb> actionVerbs();

/// The value positions that a verb's nodes have in the file.
std::vector<cc::SourceActionType::BaseElementType> storedKinds(const Verb& verb);

}  // namespace pack
