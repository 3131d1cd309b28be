#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "engine/text/Font.h"

struct FT_LibraryRec_;
struct FT_FaceRec_;

namespace engine {

/// A TrueType or OpenType font, through FreeType. Glyphs are not hinted, so a text has the same shape and width at
/// every size of window.
class TrueTypeFont : public Font {
public:
    /// Null if the bytes are not a scalable font.
    static TrueTypeFont* open(std::string bytes);

    explicit TrueTypeFont(std::string bytes);

    float defaultSize() const override;
    bool isScalable() const override { return true; }
    float ascent() const override;
    float lineHeight() const override;
    float advance(char32_t letter) override;
    float kerning(char32_t left, char32_t right) override;
    std::optional<GlyphPicture> picture(char32_t letter, const GlyphLook& look) override;

private:
    float toEms(long fontUnits) const;

    // FreeType reads from these for as long as the face is open.
    std::string bytes_;
    std::unique_ptr<FT_LibraryRec_, int (*)(FT_LibraryRec_*)> library_;
    /// Goes with the library.
    FT_FaceRec_* face_ = nullptr;
    std::unordered_map<char32_t, float> advances_;
};

}  // namespace engine
