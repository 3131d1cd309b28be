#pragma once

#include "pack/core/Compiler.h"

namespace pack {

/// Gathers the pictures that are glyphs into bitmap fonts: a ".fnt" file in the text format, and its texture.
class FontCompiler : public Compiler {
public:
    void declare(Build& build) override;
    void compile(Build& build) override;

private:
    std::map<std::string, std::vector<const Picture*>> fonts_;
};

}  // namespace pack
