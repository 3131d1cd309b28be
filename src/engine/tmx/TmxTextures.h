#pragma once

#include "engine/render/Texture.h"
#include "engine/tmx/TmxMap.h"

namespace engine {

/// The texture of a map's picture, from the texture cache. The reader, which measures a tile sheet that gives no size,
/// and TiledMap, which shows it, both come here, so that the file is read once and a missing or damaged one is
/// reported as any other picture is, and gives null.
///
/// A picture with a key colour is cached apart from the plain one, which other maps may show as it is. Blocks keep no
/// exact colours to key, so a picture in blocks, like a damaged one, is given as it is.
Texture* textureOf(const TmxImage& image);

}  // namespace engine
