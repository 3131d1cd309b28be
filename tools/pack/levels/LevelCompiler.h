#pragma once

#include "pack/core/Compiler.h"

namespace pack {

/// Turns levels/NNN.yaml into the level catalogue. docs/levels.md describes the sources.
class LevelCompiler : public Compiler {
public:
    void compile(Build& build) override;
};

}  // namespace pack
