#pragma once

#include "pack/core/Compiler.h"

namespace pack {

/// Compiles layouts/*.yaml, one form to a file, into the form file and the control file. See docs/layouts.md.
class LayoutCompiler : public Compiler {
public:
    void declare(Build& build) override;
    void compile(Build& build) override;
};

}  // namespace pack
