#pragma once

#include "pack/art/Gallery.h"
#include "pack/source/Sources.h"

namespace pack {

/// Reads the pictures of art/**/*.svg (docs/content.md). Nothing is drawn yet.
Gallery readArt(Sources& sources);

}  // namespace pack
