#pragma once

#include <map>

#include "pack/core/Compiler.h"

namespace pack {

/// tables/*.yaml to "gamedata.bin", and variables.yaml to "Scene/questvar.bin".
class TableCompiler : public Compiler {
public:
    void declare(Build& build) override;
    void compile(Build& build) override;

private:
    std::map<int, Document> tablesById_;
};

}  // namespace pack
