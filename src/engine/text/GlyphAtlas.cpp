/*
 * Packs glyph pictures from left to right on shelves and remembers where each one lies. The
 * pointers that `find` and `add` give are good only until a later `add` starts a new page, which
 * forgets all glyphs.
 */
#include "engine/text/GlyphAtlas.h"

#include <algorithm>

namespace engine {

const GlyphPicture* GlyphAtlas::find(const Key& key) const {
    const auto found = glyphs_.find(key);
    return found == glyphs_.end() ? nullptr : &found->second;
}

const GlyphPicture* GlyphAtlas::add(const Key& key, Image pixels, const Rect& area) {
    const PixelSize size = pixels.size();
    // Anything that passes fits on an empty page, so `makeRoomFor` never needs a second try.
    if (size.width > kPageSize.width || size.height > kPageSize.height) return nullptr;
    makeRoomFor(size);

    const Rect place = Rect::at({nextX_, shelfTop_}, size.toSize());
    page_->write(nextX_, shelfTop_, std::move(pixels));
    nextX_ += size.width;
    shelfBottom_ = std::max(shelfBottom_, shelfTop_ + size.height);
    return &(glyphs_[key] = {page_, area, page_->texCoordsOf(place)});
}

void GlyphAtlas::makeRoomFor(PixelSize size) {
    if (nextX_ + size.width > kPageSize.width) {
        nextX_ = 0;
        shelfTop_ = shelfBottom_;
    }
    // Also fails for the very first glyph, when there is no page yet.
    if (page_ && shelfTop_ + size.height <= kPageSize.height) return;
    page_ = make<Texture>(kPageSize, PixelFormat::Coverage);
    glyphs_.clear();
    nextX_ = shelfTop_ = shelfBottom_ = 0;
}

}  // namespace engine
