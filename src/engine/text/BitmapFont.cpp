/*
 * Reads a BMFont description row by row and answers questions about its glyphs in ems. `load`
 * sends each row to the code for its kind; a page must come before the characters on it, as
 * `addGlyph` looks it up at once. Values are stored in pixels and divided by `size_` only when
 * asked for, so that field must never be 0.
 */
#include "engine/text/BitmapFont.h"

#include <charconv>
#include <cmath>
#include <sstream>

#include "engine/base/MissingAssets.h"
#include "engine/io/Assets.h"
#include "engine/io/Files.h"
#include "engine/render/TextureCache.h"

namespace engine {

/// A word followed by `name=value` pairs.
class BitmapFont::Line {
public:
    // Only views the text, so the row must outlive the line.
    explicit Line(std::string_view text) : text_(text) {}

    bool is(std::string_view kind) const { return text_.substr(0, text_.find(' ')) == kind; }
    bool has(const std::string& name) const { return !from(name).empty(); }

    // Parsing stops at the first character that isn't a digit, so "18 height=26" gives 18. A
    // missing or unreadable number gives 0; a minus sign is accepted.
    int integer(const std::string& name) const {
        const auto digits = from(name);
        int value = 0;
        std::from_chars(digits.data(), digits.data() + digits.size(), value);
        return value;
    }
    float length(const std::string& name) const { return static_cast<float>(integer(name)); }

    std::string quoted(const std::string& name) const {
        const auto rest = from(name);
        // For `"digits.png"` the closing quote is at 11, so ten characters are taken. Without a
        // closing quote the rest of the row is.
        return rest.starts_with('"') ? std::string(rest.substr(1, rest.find('"', 1) - 1)) : "";
    }

private:
    std::string_view from(const std::string& name) const {
        // The space and the equals sign make the whole name match; otherwise `offset` would be
        // found inside `xoffset`.
        const std::string label = ' ' + name + '=';
        const auto at = text_.find(label);
        return text_.substr(at == std::string_view::npos ? text_.size() : at + label.size());
    }

    std::string_view text_;
};

BitmapFont* BitmapFont::load(const std::string& path) {
    const auto text = readAsset(path);
    if (!text) return nullptr;

    auto* font = make<BitmapFont>();
    float size = 0;
    bool sound = true;
    std::istringstream lines(*text);
    for (std::string row; sound && std::getline(lines, row);) {
        const Line line(row);
        if (line.is("info")) {
            size = std::abs(line.length("size"));
        } else if (line.is("common")) {
            font->lineHeight_ = line.length("lineHeight");
            font->base_ = line.length("base");
        } else if (line.is("page")) {
            if (!font->addPage(line, folderOf(path))) return nullptr;
        } else if (line.is("char")) {
            sound = font->addGlyph(line);
        } else if (line.is("kerning")) {
            font->kernings_[{line.integer("first"), line.integer("second")}] = line.length("amount");
        }
    }
    if (!sound || font->lineHeight_ <= 0 || font->glyphs_.empty()) {
        MissingAssets::instance().report(path, "not a usable bitmap font");
        return nullptr;
    }
    // The line height, known by now to be above 0, stands in for a missing size and keeps the
    // later divisions valid.
    font->size_ = size > 0 ? size : font->lineHeight_;
    return font;
}

bool BitmapFont::addPage(const Line& line, const std::string& folder) {
    Texture* texture = TextureCache::instance().addImage(normalPath(folder + line.quoted("file")));
    // A repeated id keeps its first page, so the bare pointers held by glyphs stay owned by
    // `pages_`.
    if (texture) pages_.emplace(line.integer("id"), texture);
    return texture != nullptr;
}

bool BitmapFont::addGlyph(const Line& line) {
    const auto page = pages_.find(line.integer("page"));
    // One character with an unknown page or no advance makes `load` refuse the whole font.
    if (page == pages_.end() || !line.has("xadvance")) return false;
    glyphs_[line.integer("id")] = {page->second,
                                   {line.length("x"), line.length("y"), line.length("width"), line.length("height")},
                                   {line.length("xoffset"), line.length("yoffset")},
                                   line.length("xadvance")};
    return true;
}

float BitmapFont::advance(char32_t letter) {
    const auto glyph = glyphs_.find(letter);
    return glyph == glyphs_.end() ? 0 : glyph->second.advance / size_;
}

float BitmapFont::kerning(char32_t left, char32_t right) {
    const auto pair = kernings_.find({left, right});
    return pair == kernings_.end() ? 0 : pair->second / size_;
}

std::optional<GlyphPicture> BitmapFont::picture(char32_t letter, const GlyphLook& /*look*/) {
    const auto found = glyphs_.find(letter);
    // A glyph without width, such as a space, still has its advance but no picture.
    if (found == glyphs_.end() || found->second.rect.width <= 0) return std::nullopt;
    const Glyph& glyph = found->second;
    // Offsets run down from the top of the line, while the area runs up from the baseline. With
    // base 30, yoffset 5 and height 26 the lower edge is at -1, one pixel below the baseline.
    const Vec2 corner{glyph.offset.x, base_ - glyph.offset.y - glyph.rect.height};
    return GlyphPicture{glyph.page, Rect::at(corner / size_, glyph.rect.size() * (1 / size_)),
                        glyph.page->texCoordsOf(glyph.rect)};
}

}  // namespace engine
