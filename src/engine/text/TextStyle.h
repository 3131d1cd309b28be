#pragma once

#include <optional>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

namespace engine {

enum class TextAlignment { Left = 0, Center = 1, Right = 2 };

struct TextOutline {
    Rgba color{0, 0, 0, 255};
    float width = 1;
};

struct TextShadow {
    Rgba color{0, 0, 0, 255};
    Vec2 offset{2, -2};
    float blur = 0;
};

/// Everything about a text's look but its font. Lengths are in design units; colours have straight alpha.
/// Bitmap fonts have no bold, outline, glow or blur.
struct TextStyle {
    /// The height of an em. 0 shows a bitmap font at the size it was drawn in.
    float fontSize = 0;
    Rgba color{255, 255, 255, 255};

    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikethrough = false;
    std::optional<TextOutline> outline;
    std::optional<TextShadow> shadow;
    std::optional<Rgba> glow;

    TextAlignment alignment = TextAlignment::Left;
    /// Lines wrap at this width, between words where they can; 0 for never.
    float maxLineWidth = 0;
    /// Added between letters and between lines.
    float letterSpacing = 0;
    float lineSpacing = 0;
};

}  // namespace engine
