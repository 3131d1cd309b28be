#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/nodes/DrawableNode.h"
#include "engine/text/TextLayout.h"
#include "engine/text/TextStyle.h"

namespace engine {

class Font;
class TextMesh;

/// UTF-8 text in a TrueType or bitmap font, anchored at its middle. Its content size is always that of the text: the
/// widest line by all the lines, and nothing for an empty text. The node's colour tints all of it.
///
/// TrueType glyphs are rendered for the size they have on the screen, so they stay crisp in any window.
class Label : public DrawableNode {
public:
    /// `font` is a TrueType or OpenType file. A face name, an empty name or an unusable file gives the engine's font.
    static Label* create(std::string text, const std::string& font, float fontSize);
    static Label* create(std::string text, const std::string& font, const TextStyle& style);
    /// From a ".fnt" file in the BMFont text format; null, and reported, if it can't be used.
    static Label* createWithBitmapFont(std::string text, const std::string& fontFile, const TextStyle& style = {});

    Label(std::string text, Font& font, const TextStyle& style);
    ~Label() override;

    const std::string& getString() const { return text_; }
    void setString(std::string text);

    const TextStyle& getStyle() const { return style_; }
    void setStyle(const TextStyle& style);
    void setFontSize(float size);
    void setTextColor(Rgba color);
    void setAlignment(TextAlignment alignment);
    void setMaxLineWidth(float width);

    float getLineHeight() const;
    int getLineCount() const;
    /// The content size that the label would have with another text.
    Size measure(std::string_view text) const;

    void draw(Renderer& renderer, const Transform& world) override;

private:
    void textChanged();

    std::string text_;
    RefPtr<Font> font_;
    TextStyle style_;
    TextLayout layout_;
    std::unique_ptr<TextMesh> mesh_;
};

}  // namespace engine
