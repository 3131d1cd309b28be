#include "engine/render/TextureCache.h"

#include "engine/io/Assets.h"
#include "engine/render/Renderer.h"

namespace engine {

Texture* TextureCache::addImage(const std::string& path) {
    if (Texture* cached = getTextureForKey(path)) return cached;
    auto encoded = readAsset(path);
    return encoded ? addEncodedImage(std::move(*encoded), path) : nullptr;
}

Texture* TextureCache::addImage(Image image, const std::string& key) {
    if (Texture* cached = getTextureForKey(key)) return cached;
    return store(key, Texture::fromImage(std::move(image)));
}

Texture* TextureCache::addEncodedImage(std::string encoded, const std::string& key) {
    if (Texture* cached = getTextureForKey(key)) return cached;
    return store(key, Texture::fromEncoded(std::move(encoded), key));
}

Texture* TextureCache::getTextureForKey(std::string_view key) const {
    const auto found = textures_.find(key);
    return found == textures_.end() ? nullptr : found->second.get();
}

void TextureCache::removeTextureForKey(const std::string& key) {
    textures_.erase(key);
}

void TextureCache::removeUnusedTextures() {
    std::erase_if(textures_, [](const auto& entry) { return entry.second->getReferenceCount() == 1; });
}

Texture* TextureCache::store(const std::string& key, RefPtr<Texture> texture) {
    if (!texture) return nullptr;
    Renderer::instance().preload(*texture);
    return (textures_[key] = std::move(texture)).get();
}

}  // namespace engine
