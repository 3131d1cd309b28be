/*
 * Groups glyph pictures by the font they name, then ships a texture and a text description for
 * each font. `declare` builds the groups and makes the font names known, and `compile` relies on
 * them. Measuring ink means drawing the glyphs, so that is left to the recipe for the description.
 */
#include "pack/art/FontCompiler.h"

#include <fmt/core.h>

#include <algorithm>
#include <filesystem>

#include "pack/art/AtlasPage.h"

namespace pack {
namespace {

struct Spacing {
    int offset, advance;
};

/// A glyph of a fixed advance is centred in it. Any other takes as much room as its ink, and a blank its whole box.
Spacing spacingOf(const Picture& picture) {
    constexpr std::uint32_t kFaintestInk = 0x40000000;
    const auto& glyph = *picture.glyph;
    // An advance of 20 for a picture 14 wide gives an offset of 3. A picture wider than its
    // advance gets a negative offset and sticks out on both sides.
    if (glyph.advance) return {(*glyph.advance - picture.width) / 2, *glyph.advance};

    const auto image = rasterise(picture);
    // Starts with the edges crossed, so that a picture without ink is recognised by `left` not
    // being less than `right`.
    int left = image.width(), right = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.at(x, y) < kFaintestInk) continue;
            left = std::min(left, x);
            right = std::max(right, x + 1);
        }
    }
    // Ink in columns 3 to 9 with a tracking of 1 gives an offset of -3 and an advance of 10 - 3 +
    // 1 = 8. Tracking is not added to a blank.
    return left < right ? Spacing{-left, right - left + glyph.tracking} : Spacing{0, picture.width};
}

std::string describeFont(const AtlasPage& page, const std::filesystem::path& texture) {
    int lineHeight = 0;
    // The tallest glyph sets the line. Lower ones are centred in it: a height of 30 in a line of
    // 40 gives a yoffset of 5.
    for (const auto& region : page.regions()) lineHeight = std::max(lineHeight, region.height);

    auto text = fmt::format(
        "info face=\"{0}\" size={1} padding=0,0,0,0 spacing=0,0\n"
        "common lineHeight={1} base={1} scaleW={2} scaleH={3} pages=1 packed=0\n"
        "page id=0 file=\"{4}\"\n"
        "chars count={5}\n",
        texture.stem().string(), lineHeight, page.width(), page.height(), texture.filename().string(),
        page.regions().size());
    for (const auto& [picture, x, y, width, height] : page.regions()) {
        const auto [offset, advance] = spacingOf(picture);
        text += fmt::format(
            "char id={} x={} y={} width={} height={} xoffset={} yoffset={} xadvance={} page=0 chnl=15\n",
            std::uint32_t{picture.glyph->character}, x, y, width, height, offset, (lineHeight - height) / 2, advance);
    }
    return text;
}

}  // namespace

void FontCompiler::declare(Build& build) {
    for (const auto& [name, picture] : build.gallery.all()) {
        if (picture.glyph) fonts_[picture.glyph->font].push_back(&picture);
    }
    for (const auto& [path, glyphs] : fonts_) build.names.declare(NameKind::Font, path, glyphs.front()->where);
}

void FontCompiler::compile(Build& build) {
    for (const auto& [path, glyphs] : fonts_) {
        const auto& where = glyphs.front()->where;
        const auto texture = std::filesystem::path(path).replace_extension(".png");
        const AtlasPage page(glyphs, where);
        page.addTo(build.output, texture.string());

        // The description depends on more than the painted page, so the spacing settings are added
        // to its fingerprint. A missing advance counts as -1, which keeps it apart from an advance
        // of 0.
        auto ingredients = page.fingerprint();
        for (const auto* picture : glyphs) {
            ingredients.add(picture->name).add(picture->glyph->advance.value_or(-1)).add(picture->glyph->tracking);
        }
        // Copies the page and the texture's path, as both are gone after this round of the loop.
        build.output.addRecipe(
            path, ingredients, [page, texture] { return describeFont(page, texture); }, where);
    }
}

}  // namespace pack
