/*
 * Gives the texture for a map's picture through the shared texture cache, with a keyed copy made
 * when a key colour is set.
 */
#include "engine/tmx/TmxTextures.h"

#include <fmt/core.h>

#include "engine/io/Assets.h"
#include "engine/render/TextureCache.h"

namespace engine {
namespace {

void clearKeyColour(Image& image, Color key) {
    for (Rgba& pixel : image.pixels()) {
        if (pixel.color() == key) pixel = {0, 0, 0, 0};
    }
}

}  // namespace

Texture* textureOf(const TmxImage& image) {
    TextureCache& cache = TextureCache::instance();
    if (!image.keyColour) return cache.addImage(image.path);
    const Color key = *image.keyColour;
    // Each key colour has its own entry, such as "a.png keyed ff00ff".
    const std::string name = fmt::format("{} keyed {:02x}{:02x}{:02x}", image.path, key.r, key.g, key.b);
    if (Texture* keyed = cache.getTextureForKey(name)) return keyed;

    const auto bytes = readAsset(image.path);
    auto pixels = bytes ? Image::decode(*bytes) : std::nullopt;
    // A file that can't be read or decoded is handled like a picture without a key.
    if (!pixels) return cache.addImage(image.path);
    clearKeyColour(*pixels, key);
    return cache.addEncodedImage(pixels->encodePng(), name);
}

}  // namespace engine
