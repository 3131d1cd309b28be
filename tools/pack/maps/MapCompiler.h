#pragma once

#include "pack/core/Compiler.h"

namespace pack {

/// Checks the map pages maps/*.tmx and their tile sets (*.tsx), and copies them to "background/".
class MapCompiler : public Compiler {
public:
    void compile(Build& build) override;
};

}  // namespace pack
