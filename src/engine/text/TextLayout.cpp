/*
 * Turns UTF-8 text into pen positions: the bytes are decoded, cut into lines, measured, and then
 * placed from the top line down. Wrapping, measuring and placing each start a line with a copy of
 * the same fresh pen, so they agree on its width. The lines are views into the decoded string,
 * which has to outlive them.
 */
#include "engine/text/TextLayout.h"

#include <utf8cpp/utf8.h>

#include <algorithm>
#include <iterator>
#include <string>

#include "engine/text/Font.h"

namespace engine {
namespace {

constexpr float kBoldness = 0.02f;
/// A text still fits in the width that it was measured to have, whatever rounding has done to that.
constexpr float kWidthTolerance = 0.01f;
constexpr char32_t kReplacement = U'\uFFFD';

std::u32string decode(std::string_view text) {
    std::u32string letters;
    while (!text.empty()) {
        const auto invalid = utf8::find_invalid(text.begin(), text.end());
        // Everything before `invalid` has just been checked, so the unchecked conversion is
        // enough.
        utf8::unchecked::utf8to32(text.begin(), invalid, std::back_inserter(letters));
        if (invalid == text.end()) break;
        letters += kReplacement;
        // Skips a single byte, so a sequence cut short after two bytes gives two replacement
        // characters.
        text = {invalid + 1, text.end()};
    }
    std::ranges::replace(letters, U'\t', U' ');
    // Runs after tabs have become spaces, or they would be erased here too. A "\r\n" loses its
    // "\r" and breaks the line once.
    std::erase_if(letters, [](char32_t letter) { return letter < U' ' && letter != U'\n'; });
    return letters;
}

/// Moves along a line, letter by letter.
class Pen {
public:
    Pen(Font& font, const TextLayout& layout, float letterSpacing)
        : font_(font), em_(layout.fontSize), boldness_(layout.boldness), letterSpacing_(letterSpacing) {}

    /// Returns where the letter stands.
    float write(char32_t letter) {
        // Kerning is in ems and the spacing in design units. Both go before every letter but the
        // first, so a line doesn't end in spacing.
        if (previous_) width_ += font_.kerning(previous_, letter) * em_ + letterSpacing_;
        // A bold letter grows on both sides: at size 100 and boldness 0.02 it starts 2 further in
        // and takes 4 more than its advance.
        const float x = width_ + boldness_ * em_;
        width_ += (font_.advance(letter) + 2 * boldness_) * em_;
        previous_ = letter;
        return x;
    }

    float width() const { return width_; }

private:
    Font& font_;
    float em_;
    float boldness_;
    float letterSpacing_;
    char32_t previous_ = 0;
    float width_ = 0;
};

/// How much of a paragraph goes on its first line: whole words if one fits, and always at least a letter.
std::size_t lettersFitting(std::u32string_view paragraph, Pen pen, float maxWidth) {
    std::size_t lastBreak = 0;
    for (std::size_t i = 0; maxWidth > 0 && i < paragraph.size(); ++i) {
        pen.write(paragraph[i]);
        // Spaces may hang over the edge, and the first letter is always taken, which keeps
        // breakLines moving forward.
        if (i == 0 || paragraph[i] == U' ') continue;
        // Noted before the width is checked, so that a word whose first letter is too wide moves
        // down whole. With letters 10 wide and a limit of 35, "ab cd" breaks at 3, before the "c";
        // "abcde" has no such place and is cut after "abc".
        if (paragraph[i - 1] == U' ' || paragraph[i - 1] == U'-') lastBreak = i;
        if (pen.width() > maxWidth + kWidthTolerance) return lastBreak > 0 ? lastBreak : i;
    }
    return paragraph.size();
}

std::vector<std::u32string_view> breakLines(std::u32string_view text, const Pen& pen, float maxWidth) {
    std::vector<std::u32string_view> lines;
    // `<=` gives a text that ends in a newline its empty last line.
    for (std::size_t start = 0; start <= text.size();) {
        const auto paragraph = text.substr(start, text.find(U'\n', start) - start);
        const auto line = paragraph.substr(0, lettersFitting(paragraph, pen, maxWidth));
        const bool wrapped = line.size() < paragraph.size();
        // Spaces at a wrap don't count in the line's width, which would upset centring, but
        // `start` still moves past them.
        lines.push_back(wrapped ? line.substr(0, line.find_last_not_of(U' ') + 1) : line);
        start += line.size() + (wrapped ? 0 : 1);
    }
    return lines;
}

float widthOf(std::u32string_view line, Pen pen) {
    for (const char32_t letter : line) pen.write(letter);
    return pen.width();
}

float indentOf(float spareWidth, TextAlignment alignment) {
    switch (alignment) {
        case TextAlignment::Center: return spareWidth / 2;
        case TextAlignment::Right: return spareWidth;
        default: return 0;
    }
}

}  // namespace

TextLayout TextLayout::of(std::string_view text, Font& font, const TextStyle& style) {
    TextLayout layout;
    layout.fontSize = style.fontSize > 0 ? style.fontSize : font.defaultSize();
    layout.boldness = style.bold && font.isScalable() ? kBoldness : 0;
    if (text.empty()) return layout;

    const std::u32string letters = decode(text);
    const Pen freshPen(font, layout, style.letterSpacing);
    const auto lines = breakLines(letters, freshPen, style.maxLineWidth);
    const float linePitch = font.lineHeight() * layout.fontSize + style.lineSpacing;
    // Line spacing goes only between lines: three lines of 12 with a spacing of 2 are 3 * 14 - 2 =
    // 40 high.
    layout.size.height = linePitch * static_cast<float>(lines.size()) - style.lineSpacing;
    // Alignment needs the widest line, so all are measured before any is placed.
    for (const auto line : lines) layout.size.width = std::max(layout.size.width, widthOf(line, freshPen));

    float baseline = layout.size.height - font.ascent() * layout.fontSize;
    for (const auto line : lines) {
        const float width = widthOf(line, freshPen);
        const float indent = indentOf(layout.size.width - width, style.alignment);
        layout.lines.push_back({{indent, baseline}, width});
        Pen pen = freshPen;
        for (const char32_t letter : line) layout.letters.push_back({letter, {indent + pen.write(letter), baseline}});
        baseline -= linePitch;
    }
    return layout;
}

}  // namespace engine
