#pragma once

#include <map>
#include <string>
#include <vector>

#include "pack/core/Compiler.h"
#include "pack/skeletons/Draft.h"
#include "pack/skeletons/FrameClip.h"

namespace pack {

/// Compiles skeletons/ (docs/skeletons.md): skeletons with their atlases and side files, and frame clips.
class SkeletonCompiler : public Compiler {
public:
    void declare(Build& build) override;
    void compile(Build& build) override;

private:
    std::map<std::string, std::vector<skeletons::SkeletonDraft>> skeletonsByAtlas_;
    std::vector<skeletons::FrameClip> clips_;
};

}  // namespace pack
