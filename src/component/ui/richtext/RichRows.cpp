/*
 * Fills rows from left to right, opening a new one when the next piece does not fit or a line
 * break comes. Text is cut into one label per row, while pictures and custom nodes go in whole.
 * The current row is the last of rows_, which starts with one row and only grows, so taking its
 * back is valid at any time. Positions are left to the caller, which gets just the pieces and the
 * size of each row.
 */
#include "component/ui/richtext/RichRows.h"

#include <algorithm>
#include <cctype>
#include <string_view>

#include "component/Tools.h"
#include "engine/nodes/Sprite.h"
#include "engine/text/Label.h"

namespace cc {
namespace {

/// Marks that end a word or a phrase stay with it, as the end of "it." or "Let's" does.
constexpr std::string_view kClosingMarks = ".,;:!?'\")]}%";

// Tells whether a row may end just before this byte. UTF-8 continuation bytes are refused in both
// modes, so a character is never split. Per word, a break may come before any non-ASCII character,
// a space or an opening mark, but not before ASCII letters and digits: "to (be)" can break before
// the space and before "(".
bool mayBreakBefore(char next, RichText::WrapMode mode) {
    const auto byte = static_cast<unsigned char>(next);
    const bool continuesCharacter = (byte & 0xC0) == 0x80;
    if (continuesCharacter) return false;
    if (mode == RichText::WrapMode::PerCharacter || byte >= 0x80) return true;
    return !std::isalnum(byte) && kClosingMarks.find(next) == std::string_view::npos;
}

}  // namespace

void RichRows::add(const RichElement& element) {
    std::visit([this](const auto& kind) { addElement(kind); }, element);
}

engine::Size RichRows::getSize() const {
    engine::Size size;
    for (const Row& row : rows_) size = {std::max(size.width, row.size.width), size.height + row.size.height};
    return size;
}

void RichRows::addElement(const RichElementText& run) {
    bool isFirst = true;
    for (const std::string& line : Tools::split(run.text, "\n")) {
        if (!std::exchange(isFirst, false)) addElement(RichElementNewLine{});
        addLine(line, run.style);
    }
}

void RichRows::addElement(const RichElementImage& image) {
    engine::Sprite* sprite = engine::Sprite::create(image.picture);
    if (!sprite) return;
    const engine::Size natural = sprite->getContentSize();
    sprite->setContentSize({image.width < 0 ? natural.width : static_cast<float>(image.width),
                            image.height < 0 ? natural.height : static_cast<float>(image.height)});
    addWhole(sprite, image.url);
}

void RichRows::addElement(const RichElementCustomNode& custom) {
    addWhole(custom.node, "");
}

void RichRows::addElement(const RichElementNewLine&) {
    // A row without pieces would have no height, and blank lines would collapse. Before any text
    // has been added, that height is still 0.
    if (rows_.back().pieces.empty()) rows_.back().size.height = lineHeight_;
    rows_.emplace_back();
}

void RichRows::addLine(std::string_view text, const RichStyle& style) {
    while (!text.empty()) {
        engine::Label* label = engine::Label::create("", style.face, style.text);
        // Noted even if nothing of the text fits here, as later blank rows take it.
        lineHeight_ = label->getLineHeight();
        const std::size_t length = fittingLength(text, *label);
        if (length > 0) {
            label->setString(std::string(text.substr(0, length)));
            append(*label, style.url);
        }
        text.remove_prefix(length);
        if (text.empty()) return;
        rows_.emplace_back();
        // The break falls before a space, which would otherwise indent the new row. One is
        // dropped: "Hello world" broken at 5 goes on with "world".
        if (std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    }
}

// Tries each allowed break in turn and keeps the last that fits. A result of 0 sends the text to a
// new row; on an empty row the first word is returned however wide it is, so addLine always gets
// ahead. With 30 left and "Hello" 40 wide, the answer is 0 beside other pieces and 5 on an empty
// row.
std::size_t RichRows::fittingLength(std::string_view text, const engine::Label& label) const {
    const auto fits = [&](std::size_t length) { return label.measure(text.substr(0, length)).width <= spaceLeft(); };
    if (fits(text.size())) return text.size();

    std::size_t best = 0;
    for (std::size_t length = 1; length <= text.size(); ++length) {
        if (length < text.size() && !mayBreakBefore(text[length], mode_)) continue;
        // A word that is wider than a whole row has to stand there all the same.
        if (!fits(length)) return best == 0 && rows_.back().pieces.empty() ? length : best;
        best = length;
    }
    return best;
}

void RichRows::addWhole(engine::Node* node, const std::string& url) {
    if (!node) return;
    // A node wider than a full row stays on an empty one, since a further row would offer no more
    // room.
    if (node->getContentSize().width > spaceLeft() && !rows_.back().pieces.empty()) rows_.emplace_back();
    append(*node, url);
}

void RichRows::append(engine::Node& node, const std::string& url) {
    Row& row = rows_.back();
    const engine::Size size = node.getContentSize();
    row.pieces.push_back({&node, url});
    row.size = {row.size.width + size.width, std::max(row.size.height, size.height)};
}

}  // namespace cc
