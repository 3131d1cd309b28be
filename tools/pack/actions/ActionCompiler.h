#pragma once

#include "pack/core/Compiler.h"

namespace pack {

/// actions/*.yaml to "gameaction.bin". The source format is in docs/actions.md.
class ActionCompiler : public Compiler {
public:
    void declare(Build& build) override;
    void compile(Build& build) override;

private:
    /// By id. An id that nobody claimed has no source and becomes an empty entry.
    std::map<int, Value> actions_;
};

}  // namespace pack
