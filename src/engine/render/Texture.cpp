/*
 * Keeps what a texture's GPU copy is made from, encoded bytes and written patches, and decides
 * when that copy may be let go.
 */
#include "engine/render/Texture.h"

#include "engine/base/MissingAssets.h"
#include "engine/render/Image.h"
#include "engine/render/PictureSize.h"

namespace engine {

RefPtr<Texture> Texture::fromImage(Image image) {
    if (image.pixels().empty()) return nullptr;
    RefPtr texture = make<Texture>(image.size());
    // `write` expects premultiplied pixels, while the image comes with straight alpha.
    image.premultiplyAlpha();
    texture->write(0, 0, std::move(image));
    return texture;
}

RefPtr<Texture> Texture::fromEncoded(std::string encoded, std::string name) {
    const auto size = measurePicture(encoded);
    if (!size) {
        MissingAssets::instance().report(name, "not a usable picture");
        return nullptr;
    }
    RefPtr texture = make<Texture>(*size);
    texture->encoded_ = std::move(encoded);
    texture->name_ = std::move(name);
    return texture;
}

Texture::Texture(PixelSize size, PixelFormat format) : size_(size), format_(format) {}

Rect Texture::texCoordsOf(const Rect& pixels) const {
    const Size whole = getContentSize();
    // In a texture of 200 by 100, the pixels (50, 25, 100, 50) become (0.25, 0.25, 0.5, 0.5).
    return {pixels.x / whole.width, pixels.y / whole.height, pixels.width / whole.width, pixels.height / whole.height};
}

void Texture::setWrap(TextureWrap x, TextureWrap y, Rgba borderColor) {
    sampling_ = {sampling_.filter, x, y, borderColor};
}

void Texture::write(int x, int y, Image pixels) {
    patches_.push_back({x, y, std::move(pixels)});
    // Never reset, so a texture once written to can't be unloaded: the file's bytes alone would
    // not bring the patches back.
    written_ = true;
}

bool Texture::canBeUnloaded() const {
    return isUploaded() && (!encoded_.empty() || bytesCanBeReadAgain_) && !written_ && !framebuffer_.exists();
}

void Texture::unload(std::string encoded) {
    if (!canBeUnloaded()) return;
    if (encoded_.empty()) encoded_ = std::move(encoded);
    if (encoded_.empty()) return;
    object_ = {};
    hasMipmaps_ = false;
    // A new GL texture starts with default parameters, so what was applied to the old one must be
    // forgotten.
    appliedSampling_.reset();
    appliedMipmaps_ = false;
}

}  // namespace engine
