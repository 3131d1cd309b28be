#pragma once

#include "pack/core/Compiler.h"

namespace pack {

/// What describes the package as a whole: "Scene/scene.config" from the declared animation files, and from
/// package.yaml the preload list and the protection of files. It looks at the others' output, so it runs last.
class PackageCompiler : public Compiler {
public:
    void compile(Build& build) override;
};

}  // namespace pack
