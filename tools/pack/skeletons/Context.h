#pragma once

#include "pack/art/Gallery.h"
#include "pack/source/Definitions.h"

namespace pack::skeletons {

/// What a skeleton's source may refer to.
struct Context {
    const Gallery& gallery;
    /// The templates of its file, which serve as motions.
    const Definitions& definitions;
};

}  // namespace pack::skeletons
