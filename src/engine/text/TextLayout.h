#pragma once

#include <string_view>
#include <vector>

#include "engine/text/TextStyle.h"

namespace engine {

class Font;

/// Where each letter of a text goes, in design units from the lower left of the whole.
struct TextLayout {
    struct Letter {
        char32_t code;
        /// On the baseline.
        Vec2 pen;
    };

    struct Line {
        Vec2 start;
        float width;
    };

    /// Bytes that are not UTF-8 show as the replacement character.
    static TextLayout of(std::string_view text, Font& font, const TextStyle& style);

    /// The size of an em.
    float fontSize = 0;
    /// How far bold letters are grown on every side, in ems.
    float boldness = 0;
    Size size;
    std::vector<Letter> letters;
    std::vector<Line> lines;
};

}  // namespace engine
