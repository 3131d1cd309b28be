/*
 * Draws the chosen pictures as captioned cards, set in rows on one sheet of fixed width. Each
 * card's size is worked out first, then `arrange` gives it a place, and only then are the cards
 * drawn in parallel and pasted in.
 */
#include "pack/art/ContactSheet.h"

#include <fmt/core.h>
#include <fnmatch.h>

#include <algorithm>

#include "pack/art/SvgElement.h"
#include "pack/core/Parallel.h"

namespace pack {
namespace {

constexpr int kSheetWidth = 1600;
constexpr int kTallestPicture = 1280;
constexpr int kMargin = 6;
constexpr int kCaptionHeight = 18;
constexpr int kLetterWidth = 6;

// `width` and `height` are those of the card with its caption and margins, while `scale` applies
// to the picture alone.
struct Card {
    const Picture* picture;
    double scale;
    int width, height;
    int x = 0, y = 0;
};

bool isChosen(const Picture& picture, const std::vector<std::string>& patterns) {
    return patterns.empty() || std::ranges::any_of(patterns, [&](const std::string& pattern) {
               return fnmatch(pattern.c_str(), picture.name.c_str(), 0) == 0 ||
                      fnmatch(("*/" + pattern).c_str(), picture.where.file.c_str(), 0) == 0;
           });
}

// Zoom is lowered where the picture would be too large: one 3176 wide gets at most 1588 / 3176 =
// 0.5. A caption is reckoned at 6 pixels a letter, so a picture 100 wide with a name of 20 letters
// makes a card of 120 + 12 = 132.
Card cardFor(const Picture& picture, double zoom) {
    constexpr int kWidest = kSheetWidth - 2 * kMargin;
    const double scale = std::min({zoom, double{kWidest} / picture.width, double{kTallestPicture} / picture.height});
    const int captionWidth = std::min(kWidest, kLetterWidth * static_cast<int>(picture.name.size()));
    return {&picture, scale, std::max(scaled(picture.width, scale), captionWidth) + 2 * kMargin,
            scaled(picture.height, scale) + kCaptionHeight + 2 * kMargin};
}

/// Sets the cards in rows, and returns the height of them all.
int arrange(std::vector<Card>& cards) {
    int x = 0, y = 0, bottom = 0;
    for (auto& card : cards) {
        // Widths of 700, 800 and 300 put the third card in a new row, since 1800 is over 1600. No
        // card is wider than the sheet, so each fits at the start of a row.
        if (x + card.width > kSheetWidth) {
            x = 0;
            y = bottom;
        }
        card.x = x;
        card.y = y;
        x += card.width;
        bottom = std::max(bottom, y + card.height);
    }
    return bottom;
}

// The view box equals the size in pixels, so content is placed in pixels. It is inserted as
// markup, without escaping.
Image drawPanel(int width, int height, const std::string& background, const std::string& content = "") {
    return rasterise({.width = width,
                      .height = height,
                      .svg = fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {0} {1}">)"
                                         R"(<rect width="{0}" height="{1}" fill="{2}"/>{3}</svg>)",
                                         width, height, background, content)});
}

Image drawCard(const Card& card, const std::string& background) {
    const int width = scaled(card.picture->width, card.scale);
    const int height = scaled(card.picture->height, card.scale);
    // The strings need a delimiter of their own, because the markup contains a bracket followed by
    // a quote, which would end a plain raw string.
    const auto content = fmt::format(
        R"svg(<rect x="{0}" y="{1}" width="{2}" height="{3}" opacity=".08"/>)svg"
        R"svg(<text x="{4}" y="{5}" text-anchor="middle" font-family="Dosis" font-weight="600" font-size="13" )svg"
        R"svg(fill="#fff">{6}</text><g transform="translate({0} {1}) scale({7})">{8}</g>)svg",
        (card.width - width) / 2, kMargin, width, height, card.width / 2, card.height - kMargin,
        SvgElement{.text = card.picture->name}.markup(), card.scale, card.picture->svg);
    return drawPanel(card.width, card.height, background, content);
}

}  // namespace

Image drawContactSheet(const Gallery& gallery, const ContactSheetOptions& options) {
    std::vector<Card> cards;
    for (const auto& [name, picture] : gallery.all()) {
        if (isChosen(picture, options.patterns)) cards.push_back(cardFor(picture, options.zoom));
    }
    if (cards.empty()) throw std::runtime_error("no picture matches");

    // `arrange` also fills in the places that the pasting below reads, so it has to run first.
    auto sheet = drawPanel(kSheetWidth, arrange(cards), options.background);
    // Cards do not overlap, so each job writes to pixels of its own. Overlapping ones would make
    // the result depend on timing.
    runInParallel(cards.size(),
                  [&](std::size_t i) { sheet.paste(drawCard(cards[i], options.background), cards[i].x, cards[i].y); });
    return sheet;
}

}  // namespace pack
