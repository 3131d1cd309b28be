#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/base/Service.h"
#include "engine/render/Texture.h"

namespace engine {

/// Textures by file name or by a key of the caller's choosing. They stay until they are removed.
class TextureCache : public Service<TextureCache> {
public:
    /// The texture of a picture file, read on first use. A missing or damaged file is reported and gives null.
    Texture* addImage(const std::string& path);

    /// These give the texture that is already under `key`, if there is one.
    Texture* addImage(Image image, const std::string& key);
    Texture* addEncodedImage(std::string encoded, const std::string& key);

    /// Null if nothing is cached under `key`; reads no file.
    Texture* getTextureForKey(std::string_view key) const;

    void removeTextureForKey(const std::string& key);
    /// Drops the textures that nothing else holds.
    void removeUnusedTextures();

private:
    Texture* store(const std::string& key, RefPtr<Texture> texture);

    std::map<std::string, RefPtr<Texture>, std::less<>> textures_;
};

}  // namespace engine
