#pragma once

#include <map>
#include <optional>
#include <tuple>

#include "engine/base/Service.h"
#include "engine/text/Font.h"

namespace engine {

/// The rendered glyphs of every font and size, in one texture, so that neighbouring labels share a draw call.
/// When the texture is full a new one is started; labels keep the old one alive for as long as they show it.
class GlyphAtlas : public Service<GlyphAtlas> {
public:
    using Key = std::tuple<const Font*, char32_t, GlyphLook>;

    const GlyphPicture* find(const Key& key) const;

    /// Stores premultiplied white pixels that cover `area`, keeping only their opacity. Null if they are too large for
    /// any atlas.
    const GlyphPicture* add(const Key& key, Image pixels, const Rect& area);

private:
    static constexpr PixelSize kPageSize{2048, 1024};

    void makeRoomFor(PixelSize size);

    RefPtr<Texture> page_;
    std::map<Key, GlyphPicture> glyphs_;

    // Glyphs are put side by side on a shelf, and a new shelf is begun under the tallest.
    int nextX_ = 0;
    int shelfTop_ = 0;
    int shelfBottom_ = 0;
};

}  // namespace engine
