/*
 * Keeps textures by key and decides, as screens change, which of them the GPU goes on holding.
 * Each entry has one bit per kind of screen, telling whether that kind showed it last time;
 * screenChanged() writes the bits of the screen that ends, then reads those of the one that
 * starts. A kind with history is dealt with at once, and one without it at the first frameDrawn(),
 * when its first frame has shown what it uses.
 */
#include "engine/render/TextureCache.h"

#include <algorithm>

#include "engine/io/Assets.h"
#include "engine/render/Renderer.h"

namespace engine {

Texture* TextureCache::addImage(const std::string& path) {
    if (Texture* cached = getTextureForKey(path)) return cached;
    auto encoded = readAsset(path);
    Texture* texture = encoded ? addEncodedImage(std::move(*encoded), path) : nullptr;
    // The key is the path here, so unloadWhatTheScreenDoesNotShow() can read the same bytes again
    // by key.
    if (texture) texture->letBytesGoWhenUploaded();
    return texture;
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
    return found == textures_.end() ? nullptr : found->second.texture.get();
}

void TextureCache::removeTextureForKey(const std::string& key) {
    textures_.erase(key);
}

void TextureCache::removeUnusedTextures() {
    // A count of 1 is the reference that the map itself holds.
    std::erase_if(textures_, [](const auto& entry) { return entry.second.texture->getReferenceCount() == 1; });
}

void TextureCache::screenChanged(std::type_index kind) {
    // This must come before visit_ is replaced, since it needs the old kind and first frame.
    endVisit();
    visit_ = {indexOf(kind), Renderer::instance().frame()};
    if (!visit_.kind) return;
    for (const auto& [key, entry] : textures_) visit_.hasHistory |= entry.shownOn[*visit_.kind];
    if (!visit_.hasHistory) return;

    // Unloading comes before preloading, so that the GPU need not hold the pictures of both
    // screens at once.
    unloadWhatTheScreenDoesNotShow();
    for (const auto& [key, entry] : textures_) {
        if (entry.shownOn[*visit_.kind]) Renderer::instance().preload(*entry.texture);
    }
}

void TextureCache::frameDrawn() {
    if (visit_.kind && !visit_.hasHistory && !visit_.settled) unloadWhatTheScreenDoesNotShow();
}

// Indices stay valid because kinds are only appended. With 32 known, a 33rd gets null, and its
// visit then neither records nor unloads anything.
std::optional<std::size_t> TextureCache::indexOf(std::type_index kind) {
    const auto found = std::ranges::find(screenKinds_, kind);
    if (found != screenKinds_.end()) return found - screenKinds_.begin();
    if (screenKinds_.size() == kMostScreenKinds) return std::nullopt;
    screenKinds_.push_back(kind);
    return screenKinds_.size() - 1;
}

void TextureCache::endVisit() {
    if (!visit_.kind) return;
    for (auto& [key, entry] : textures_) {
        // The bit is overwritten, not merely set, so a picture that this visit did not use loses
        // its claim.
        entry.shownOn[*visit_.kind] = entry.texture->usedSince(visit_.firstFrame);
    }
}

void TextureCache::unloadWhatTheScreenDoesNotShow() {
    visit_.settled = true;
    for (const auto& [key, entry] : textures_) {
        Texture& texture = *entry.texture;
        if (entry.shownOn[*visit_.kind] || texture.usedSince(visit_.firstFrame) || !texture.canBeUnloaded()) continue;
        if (texture.keepsItsBytes()) {
            texture.unload();
        } else if (auto encoded = readAsset(key)) {  // A file that can no longer be read leaves its picture be.
            texture.unload(std::move(*encoded));
        }
    }
}

Texture* TextureCache::store(const std::string& key, RefPtr<Texture> texture) {
    if (!texture) return nullptr;
    // Replacing the whole entry also clears shownOn.
    return (textures_[key] = {std::move(texture)}).texture.get();
}

}  // namespace engine
