#pragma once

#include "pack/core/Compiler.h"

namespace pack {

/// tutorials/*.yaml to "teachData.bin" (docs/tutorials.md).
class TutorialCompiler : public Compiler {
public:
    void declare(Build& build) override;
    void compile(Build& build) override;

private:
    std::vector<Value> tutorials_;
};

}  // namespace pack
