/*
 * Turns small SVG sources into pictures, atlases, fonts and contact sheets and compares pixels,
 * regions and messages with known values. Tests of the drawing itself go through galleryOf and
 * draw; those of what is shipped build a whole Content and read its output folder. Mistakes are
 * collected with mistakeIn, which gives back the message as text.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/render/BlockImage.h"
#include "pack/art/AtlasPage.h"
#include "pack/art/ContactSheet.h"
#include "pack/art/SvgReader.h"
#include "support/component/Content.h"

namespace {

using testing::HasSubstr;

// Alpha is in the highest byte, then red, green and blue, so 0 is a fully clear pixel.
constexpr std::uint32_t kRed = 0xffff0000, kGreen = 0xff00ff00, kBlue = 0xff0000ff;

pack::Gallery galleryOf(const support::SourceFiles& files) {
    // The folder and the sources end with this call, so the gallery returned has to hold all it
    // needs for drawing later.
    const support::TempDir folder;
    for (const auto& [path, text] : files) folder.write(path, text);
    pack::Sources sources(folder.path());
    return pack::readArt(sources);
}

pack::Image draw(const pack::Gallery& gallery, const std::string& name) {
    return pack::rasterise(gallery.get(name, {}));
}

TEST(Art, OneDrawingIsVariedWithTemplatesAndDefinitionsFromOtherFiles) {
    const auto gallery = galleryOf({{"art/_hues.yaml", "define: {hues: ['#f00', '#0f0']}"},
                                    {"art/shared.svg", R"svg(<svg><defs>
                                        <linearGradient id="ink"><stop stop-color="#00f"/></linearGradient>
                                        <rect id="stem" x="-4" y="2" width="8" height="2" fill="url(#ink)"/>
                                        <template id="cap" params="w, h=$(w / 2)"><rect x="-4" y="-4" width="$w" height="$h"/></template>
                                      </defs></svg>)svg"},
                                    {"art/pieces.svg", R"svg(<svg><g size="8">
                                        <svg each="hue at i in $hues" id="piece$(i + 1)">
                                          <let wide="$(4 + i * 4)"/>
                                          <draw template="cap" w="$wide" fill="$hue"/>
                                          <use if="i == 0" href="#stem"/>
                                        </svg></g></svg>)svg"}});
    // The size of 8 puts the middle at 0, so x = -4 is column 0. For piece1 i is 0: the cap is 4
    // wide and 4 / 2 = 2 high, and the stem fills rows 6 and 7 in the blue of its gradient. For
    // piece2 i is 1: the cap is 8 wide and 4 high, which reaches pixel (7, 3), and the condition
    // leaves the stem out.
    const auto first = draw(gallery, "piece1"), second = draw(gallery, "piece2");
    EXPECT_EQ(first.at(0, 0), kRed);
    EXPECT_EQ(first.at(7, 0), 0u);
    EXPECT_EQ(first.at(0, 7), kBlue);
    EXPECT_EQ(second.at(7, 3), kGreen);
    EXPECT_EQ(second.at(0, 7), 0u);
}

TEST(Art, SizeAndPivotFollowTheViewBox) {
    const auto gallery = galleryOf({{"art/a.svg", R"(<svg><svg id="a" viewBox="-10 -30 40 30" scale="2"/></svg>)"}});
    const auto& picture = gallery.get("a", {});
    // The scale of 2 makes 40 by 30 into 80 by 60. The point 0, 0 lies 10 and 30 inside the view
    // box, so the pivot is at 20, 60.
    EXPECT_EQ(std::tuple(picture.width, picture.height, picture.origin.x, picture.origin.y),
              std::tuple(80, 60, 20, 60));
}

TEST(Art, AtlasRegionsKeepTheirOwnEdgeAroundThem) {
    const auto gallery = galleryOf({{"art/a.svg", support::plainPictures("r1 r2 r3", 30, "#f00")},
                                    {"art/b.svg", support::plainPictures("g1 g2 g3 g4", 21, "#0f0")}});
    std::vector<const pack::Picture*> pictures;
    for (const auto& [name, picture] : gallery.all()) pictures.push_back(&picture);
    const pack::AtlasPage page(pictures, {});
    const auto image = page.paint();
    ASSERT_EQ(page.regions().size(), 7u);
    for (const auto& [picture, left, top, width, height] : page.regions()) {
        // Goes one pixel beyond the region on all sides. The pixels there must have the picture's
        // own colour, or smooth scaling would mix in the picture next to it.
        for (int y = top - 1; y <= top + height; ++y) {
            for (int x = left - 1; x <= left + width; ++x)
                ASSERT_EQ(image.at(x, y), picture.name[0] == 'r' ? kRed : kGreen);
        }
    }
}

TEST(Art, TheNameAndSheetDecideWhatShips) {
    const support::Content content(
        {{"art/a.svg", R"(<svg size="4 6"><svg id="sky.jpg"/><svg id="sea.dxt"/><svg id="part"/>
        <g sheet="imgs"><svg id="img/1.png"/><svg id="img/2.png" file="true"/></g>
        <g sheet="floor" blocks="false"><svg id="img/floor.png"/></g></svg>)"}});
    const auto& out = content.out();
    EXPECT_TRUE(out.read("sky.jpg").starts_with("\xFF\xD8"));
    EXPECT_TRUE(engine::BlockImage::measure(out.read("sea.dxt")));
    EXPECT_TRUE(out.read("img/2.png").starts_with("\x89PNG"));
    EXPECT_FALSE(out.has("img/1.png") || out.has("part"));
    EXPECT_THAT(out.read("plist/imgs.plist"),
                testing::AllOf(HasSubstr("<key>img/1.png</key>"), HasSubstr("{{2,2},{4,6}}")));
    EXPECT_THAT(out.read("plist/imgs.plist"), HasSubstr("<string>imgs.dxt</string>"));
    // Each picture has 2 pixels around it, so it takes 8 by 10, and two side by side make 16 by
    // 10.
    EXPECT_EQ(engine::BlockImage::measure(out.read("plist/imgs.dxt")), (engine::PixelSize{16, 10}));
    EXPECT_THAT(out.read("plist/floor.plist"), HasSubstr("<string>floor.png</string>"));
    EXPECT_TRUE(out.read("plist/floor.png").starts_with("\x89PNG"));
}

TEST(Art, GlyphsAreSpacedByTheirInkUnlessGivenAnAdvance) {
    const support::Content content({{"art/a.svg", R"(<svg font="fonts/f.fnt" viewBox="0 0 20 30" tracking="1">
        <svg char="1"><rect x="7" width="5" height="30"/></svg><svg char="×" advance="16"/><svg char=" "/></svg>)"}});
    const auto font = content.out().read("fonts/f.fnt");
    // The ink starts at 7 and is 5 wide, so the offset is -7 and the advance 5 + 1 of tracking. An
    // advance of 16 centres the cell of 20: (16 - 20) / 2 = -2. The blank has no ink to measure
    // and keeps the full width of 20.
    EXPECT_THAT(font, testing::ContainsRegex("char id=49 [^\n]* xoffset=-7 yoffset=0 xadvance=6 "));
    EXPECT_THAT(font, testing::ContainsRegex("char id=215 [^\n]* xoffset=-2 yoffset=0 xadvance=16 "));
    EXPECT_THAT(font, testing::ContainsRegex("char id=32 [^\n]* xadvance=20 "));
    EXPECT_THAT(font, HasSubstr("file=\"f.png\""));
}

TEST(Art, AContactSheetShowsTheChosenPictures) {
    const auto gallery = galleryOf({{"art/red.svg", support::plainPictures("a", 40, "#f00")},
                                    {"art/green.svg", support::plainPictures("b", 40, "#0f0")}});
    // A pattern may match a picture's name or the name of its file.
    EXPECT_EQ(pack::drawContactSheet(gallery, {.patterns = {"a"}}).at(20, 20), kRed);
    EXPECT_EQ(pack::drawContactSheet(gallery, {.patterns = {"gr*.svg"}}).at(20, 20), kGreen);
}

TEST(Art, MistakesNameTheirLine) {
    const std::pair<std::string, std::string> cases[] = {
        {"<svg id='a' size='4'><g></svg>", "Start-end tags mismatch"},
        {"<svg id='a'/>", "\"viewBox\" is missing"},
        {"<svg id='a' size='9000'/>", "the width must be 1 to 4096"},
        {"<svg id='a' size='4'><path fill='url(#gold)'/></svg>", "nothing has the id \"gold\""},
        {"<svg id='a' size='4'><draw template='star'/></svg>", "unknown template \"star\""},
        {"<svg each='n in 1 2' id='a' size='4'/>", "picture \"a\" is already defined at art/a.svg:2"},
        {"<circle r='3'/>", "this belongs inside a picture's <svg> or in <defs>"},
        {"<svg each='n in 1 2' id='$n.png' size='3000' sheet='big'/>",
         "these 2 pictures don't fit one texture of 4096 pixels a side"},
    };
    for (const auto& [body, message] : cases) {
        EXPECT_EQ(support::mistakeIn({{"art/a.svg", "<svg>\n" + body + "</svg>"}}), "art/a.svg:2: " + message);
    }
}

}  // namespace
