#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "engine/text/Font.h"

namespace engine {

/// A font of ready-made pictures, described in the BMFont text format:
///
///     info size=32
///     common lineHeight=40 base=30
///     page id=0 file="digits.png"
///     char id=48 x=0 y=0 width=18 height=26 xoffset=1 yoffset=5 xadvance=19 page=0
///     kerning first=49 second=48 amount=-1
///
/// Pages lie beside the file. A letter that the font lacks takes no room.
class BitmapFont : public Font {
public:
    /// Null, and reported, if the file or one of its pages can't be used.
    static BitmapFont* load(const std::string& path);

    float defaultSize() const override { return size_; }
    bool isScalable() const override { return false; }
    float ascent() const override { return base_ / size_; }
    float lineHeight() const override { return lineHeight_ / size_; }
    float advance(char32_t letter) override;
    float kerning(char32_t left, char32_t right) override;
    std::optional<GlyphPicture> picture(char32_t letter, const GlyphLook& look) override;

private:
    class Line;

    /// In pixels, y down.
    struct Glyph {
        Texture* page;
        Rect rect;
        Vec2 offset;
        float advance;
    };

    bool addPage(const Line& line, const std::string& folder);
    bool addGlyph(const Line& line);

    float size_ = 1;
    float lineHeight_ = 0;
    float base_ = 0;
    std::map<int, RefPtr<Texture>> pages_;
    std::map<char32_t, Glyph> glyphs_;
    std::map<std::pair<char32_t, char32_t>, float> kernings_;
};

}  // namespace engine
