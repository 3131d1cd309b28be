#pragma once

#include <bitset>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/base/Service.h"
#include "engine/render/Texture.h"

namespace engine {

/// Textures by file name or by a key of the caller's choosing. They stay until they are removed.
///
/// A picture is decoded and uploaded when it is first drawn. The GPU holds it for as long as the screen it is seen on
/// is up, so that the driver keeps about one screen's pictures rather than the whole game's. When a screen comes again,
/// the pictures that it showed the last time are uploaded once more before its first frame, and the others go; the
/// first time, the ones that go are those that its first frame does not show. Whatever it shows later is decoded when
/// it is drawn.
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

    /// From the next frame on, a screen of this kind is up.
    void screenChanged(std::type_index kind);
    /// After each frame drawn.
    void frameDrawn();

private:
    /// Screens are told apart by their kind, and only so many kinds are remembered.
    static constexpr std::size_t kMostScreenKinds = 32;
    using ScreenKinds = std::bitset<kMostScreenKinds>;

    struct Entry {
        RefPtr<Texture> texture;
        /// The kinds of screen that showed it the last time they were up.
        ScreenKinds shownOn;
    };

    /// The screen that is up.
    struct Visit {
        std::optional<std::size_t> kind;
        std::uint64_t firstFrame = 0;
        /// Whether the last screen of its kind showed anything, by which the pictures to keep are known.
        bool hasHistory = false;
        /// Whether what it does not show has been let go.
        bool settled = false;
    };

    Texture* store(const std::string& key, RefPtr<Texture> texture);
    std::optional<std::size_t> indexOf(std::type_index kind);
    void endVisit();
    /// Lets go of what the screen now up did not show the last time, nor has shown yet.
    void unloadWhatTheScreenDoesNotShow();

    std::map<std::string, Entry, std::less<>> textures_;
    std::vector<std::type_index> screenKinds_;
    Visit visit_;
};

}  // namespace engine
