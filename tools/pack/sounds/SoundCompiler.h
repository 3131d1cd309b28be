#pragma once

#include "pack/core/Compiler.h"

namespace pack {

/// sounds/*.yaml to MP3 files, and the sound list "Scene/music.bin" of those below "sounds/".
class SoundCompiler : public Compiler {
public:
    void declare(Build& build) override;
    void compile(Build& build) override;

private:
    std::vector<Value::Entry> sounds_;
};

}  // namespace pack
