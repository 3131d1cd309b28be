/*
 * Reads a scalable font from memory through FreeType, giving its metrics in ems and its glyphs as
 * pictures in the shared atlas. Metrics come from unscaled font units and pictures from unhinted
 * outlines, so the two fit together at every size. A new picture is loaded as an outline, grown,
 * rendered, copied into an image with a margin, blurred and then added to the atlas. All of this
 * works on one face, whose glyph slot is overwritten by the next load, so results are taken from
 * it at once.
 */
#include "engine/text/TrueTypeFont.h"

#include <freetype/freetype.h>
#include <freetype/ftglyph.h>
#include <freetype/ftstroke.h>

#include <algorithm>
#include <cmath>

#include "engine/text/GlyphAtlas.h"

namespace engine {
namespace {

constexpr float kDefaultSize = 12;
// FreeType's 26.6 fixed-point lengths count 64ths of a pixel.
constexpr float kSubpixels = 64;
/// Transparent pixels round a glyph, so that filtering doesn't reach its neighbours in the atlas.
constexpr int kMargin = 1;
/// Two box blurs make a tent, which is soft enough.
constexpr int kBlurPasses = 2;

using Glyph = std::unique_ptr<FT_GlyphRec, decltype(&FT_Done_Glyph)>;

/// For FreeType's calls that replace a glyph with a new one.
template <class Step>
bool replace(Glyph& glyph, Step step) {
    // The step may free the old glyph and put another in its place, so the pointer gives up
    // ownership first. Whatever handle is left, also after a failure, is owned again afterwards.
    FT_Glyph replaced = glyph.release();
    const bool done = step(&replaced) == FT_Err_Ok;
    glyph.reset(replaced);
    return done;
}

// If the stroker can't be made or used, the glyph keeps its shape.
void grow(Glyph& glyph, float pixels) {
    FT_Stroker stroker = nullptr;
    if (FT_Stroker_New(glyph->library, &stroker) != FT_Err_Ok) return;
    FT_Stroker_Set(stroker, std::lround(pixels * kSubpixels), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    // The outside border alone is a closed shape that renders filled, not as a ring round the
    // letter.
    replace(glyph,
            [&](FT_Glyph* shape) { return FT_Glyph_StrokeBorder(shape, stroker, /*inside=*/false, /*destroy=*/true); });
    FT_Stroker_Done(stroker);
}

/// Dosis has a dot in its zero, which looks like an 8 once it is outlined. Its capital O is the same shape without.
FT_Error loadLetter(FT_Face face, char32_t letter, FT_Int32 flags) {
    // Both advance and renderGlyph load through here, so the room left for a zero is that of the O
    // drawn for it. A face may have no family name.
    const bool hasDottedZero = face->family_name && std::string_view(face->family_name).starts_with("Dosis");
    return FT_Load_Char(face, letter == U'0' && hasDottedZero ? U'O' : letter, flags);
}

/// Null if FreeType can't render it.
Glyph renderGlyph(FT_Face face, char32_t letter, const GlyphLook& look) {
    FT_Glyph shape = nullptr;
    // Growing needs an outline, hence no embedded bitmaps. If a step fails, `shape` is still null
    // and so is the result.
    const bool loaded = FT_Set_Pixel_Sizes(face, 0, look.pixelsPerEm) == FT_Err_Ok &&
                        loadLetter(face, letter, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) == FT_Err_Ok &&
                        FT_Get_Glyph(face->glyph, &shape) == FT_Err_Ok;
    Glyph glyph(shape, FT_Done_Glyph);
    if (!loaded) return glyph;
    // From ems to pixels: 0.05 at 64 pixels per em is 3.2.
    if (look.grow > 0) grow(glyph, look.grow * static_cast<float>(look.pixelsPerEm));
    const auto toBitmap = [](FT_Glyph* outline) {
        return FT_Glyph_To_Bitmap(outline, FT_RENDER_MODE_NORMAL, nullptr, /*destroy=*/true);
    };
    // After a failure the glyph would still be an outline, which picture would wrongly read as a
    // bitmap.
    if (!replace(glyph, toBitmap)) glyph.reset();
    return glyph;
}

// White with premultiplied alpha, so all four channels are equal.
Rgba whiteWith(int coverage) {
    const auto level = static_cast<std::uint8_t>(coverage);
    return {level, level, level, level};
}

Image imageOf(const FT_Bitmap& bitmap, int margin) {
    const auto width = static_cast<int>(bitmap.width);
    const auto height = static_cast<int>(bitmap.rows);
    Image image({width + 2 * margin, height + 2 * margin});
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            image.at(x + margin, y + margin) = whiteWith(bitmap.buffer[y * bitmap.pitch + x]);
    }
    return image;
}

/// Blurs each row and turns it into a column, so that doing it twice blurs both ways.
Image blurAndTranspose(const Image& image, int radius) {
    Image result({image.height(), image.width()});
    for (int y = 0; y < image.height(); ++y) {
        const auto alphaAt = [&](int x) { return x >= 0 && x < image.width() ? image.at(x, y).a : 0; };
        int sum = 0;
        // `sum` holds the 2 * radius + 1 pixels round x, with 0 for those outside, so the cost
        // doesn't depend on the radius. Starting at -radius fills the window before the first
        // result: with a radius of 2, pixels 0, 1 and 2 are in it at x = 0.
        for (int x = -radius; x < image.width(); ++x) {
            sum += alphaAt(x + radius) - alphaAt(x - radius - 1);
            if (x >= 0) result.at(y, x) = whiteWith(sum / (2 * radius + 1));
        }
    }
    return result;
}

}  // namespace

TrueTypeFont* TrueTypeFont::open(std::string bytes) {
    auto* font = make<TrueTypeFont>(std::move(bytes));
    // The constructor can't return a failure, so it is checked here, before any metric uses the
    // face. toEms divides by units_per_EM, which must not be 0.
    const FT_Face face = font->face_;
    return face && FT_IS_SCALABLE(face) && face->units_per_EM > 0 ? font : nullptr;
}

TrueTypeFont::TrueTypeFont(std::string bytes) : bytes_(std::move(bytes)), library_(nullptr, FT_Done_FreeType) {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != FT_Err_Ok) return;
    library_.reset(library);
    // Reads from the member, as the parameter has been moved from. If the bytes are refused, face_
    // stays null.
    FT_New_Memory_Face(library, reinterpret_cast<const FT_Byte*>(bytes_.data()), static_cast<FT_Long>(bytes_.size()), 0,
                       &face_);
}

float TrueTypeFont::defaultSize() const {
    return kDefaultSize;
}

float TrueTypeFont::ascent() const {
    return toEms(face_->ascender);
}

float TrueTypeFont::lineHeight() const {
    // The descender is negative below the baseline: 800 and -200 in an em of 1000 make a height of
    // 1.
    return toEms(face_->ascender - face_->descender);
}

float TrueTypeFont::advance(char32_t letter) {
    const auto [entry, isNew] = advances_.try_emplace(letter);
    // Font units don't depend on the pixel size that picture set last. A letter that fails to load
    // is remembered with an advance of 0.
    if (isNew && loadLetter(face_, letter, FT_LOAD_NO_SCALE) == FT_Err_Ok)
        entry->second = toEms(face_->glyph->advance.x);
    return entry->second;
}

float TrueTypeFont::kerning(char32_t left, char32_t right) {
    if (!FT_HAS_KERNING(face_)) return 0;
    FT_Vector shift{};
    FT_Get_Kerning(face_, FT_Get_Char_Index(face_, left), FT_Get_Char_Index(face_, right), FT_KERNING_UNSCALED, &shift);
    return toEms(shift.x);
}

std::optional<GlyphPicture> TrueTypeFont::picture(char32_t letter, const GlyphLook& look) {
    GlyphAtlas& atlas = GlyphAtlas::instance();
    const GlyphAtlas::Key key{this, letter, look};
    if (const GlyphPicture* known = atlas.find(key)) return *known;

    const Glyph glyph = renderGlyph(face_, letter, look);
    const auto* rendered = reinterpret_cast<const FT_BitmapGlyphRec*>(glyph.get());
    // A letter without ink, such as a space, has no picture.
    if (!rendered || rendered->bitmap.width == 0) return std::nullopt;

    const auto em = static_cast<float>(look.pixelsPerEm);
    // Each box pass reaches `radius` further, so each gets half the blur, rounded up. A blur of
    // 0.15 at 64 pixels per em is 9.6 pixels: radius 5 and margin 1 + 2 * 5 = 11.
    const auto radius = static_cast<int>(std::ceil(look.blur * em / kBlurPasses));
    const int margin = kMargin + radius * kBlurPasses;
    Image image = imageOf(rendered->bitmap, margin);
    // Four passes blur twice each way, and an even number of transpositions leaves the image
    // upright. The blur doesn't enlarge the image, so the margin has to be there already.
    for (int pass = 0; radius > 0 && pass < 2 * kBlurPasses; ++pass) image = blurAndTranspose(image, radius);

    // FreeType gives the top left corner with y up; the area starts at the lower left. With top
    // 18, 20 rows and margin 1 that is 18 + 1 - 22 = -3.
    const Vec2 corner{rendered->left - margin, rendered->top + margin - image.height()};
    const Rect area = Rect::at(corner / em, image.size().toSize() * (1 / em));
    const GlyphPicture* added = atlas.add(key, std::move(image), area);
    return added ? std::optional(*added) : std::nullopt;
}

float TrueTypeFont::toEms(long fontUnits) const {
    return static_cast<float>(fontUnits) / face_->units_per_EM;
}

}  // namespace engine
