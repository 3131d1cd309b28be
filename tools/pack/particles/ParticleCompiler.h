#pragma once

#include "pack/core/Compiler.h"

namespace pack {

/// particles/*.yaml to "ParticleEx/particle.bin", with one texture for all its pictures, and "Scene/flyer.bin".
/// The source format is in docs/particles.md.
class ParticleCompiler : public Compiler {
public:
    void declare(Build& build) override;
    void compile(Build& build) override;

private:
    std::vector<Value::Entry> groups_;
};

}  // namespace pack
