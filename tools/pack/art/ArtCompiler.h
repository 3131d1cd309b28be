#pragma once

#include "pack/core/Compiler.h"

namespace pack {

/// Ships the gallery: pictures as files of their own, and sheets as "plist/<name>.plist" with their textures.
class ArtCompiler : public Compiler {
public:
    void compile(Build& build) override;
};

}  // namespace pack
