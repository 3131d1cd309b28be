#pragma once

#include <optional>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/render/Texture.h"

namespace engine {

/// How a glyph is to be rendered. Lengths are in ems.
struct GlyphLook {
    int pixelsPerEm = 0;
    /// Added all round the shape.
    float grow = 0;
    float blur = 0;

    auto operator<=>(const GlyphLook&) const = default;
};

struct GlyphPicture {
    RefPtr<Texture> texture;
    /// In ems from the pen, which stands on the baseline.
    Rect area;
    Rect texCoords;
};

/// A typeface at no particular size: every length is in ems, and none needs a GL context. See FontCache.
class Font : public Ref {
public:
    /// The size to use when none is asked for, in design units.
    virtual float defaultSize() const = 0;
    /// Whether glyphs are rendered to order. If not, a GlyphLook makes no difference.
    virtual bool isScalable() const = 0;

    /// From the top of a line to its baseline.
    virtual float ascent() const = 0;
    virtual float lineHeight() const = 0;
    virtual float advance(char32_t letter) = 0;
    virtual float kerning(char32_t left, char32_t right) = 0;

    /// Nothing for a letter that leaves no mark.
    virtual std::optional<GlyphPicture> picture(char32_t letter, const GlyphLook& look) = 0;
};

}  // namespace engine
