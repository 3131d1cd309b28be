#pragma once

#include "engine/render/BlendFunc.h"

namespace engine {

class ProgramState;
class Texture;

/// What geometry is drawn with. Neighbours that agree on all of it share a draw call.
struct Material {
    /// Null for plain colour.
    Texture* texture = nullptr;
    BlendFunc blend;
    /// Null for the ordinary program.
    ProgramState* program = nullptr;

    bool operator==(const Material&) const = default;
};

}  // namespace engine
