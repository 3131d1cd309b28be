/*
 * Builds map pages from a small template and checks the shipped maps, their pictures as blocks,
 * and the messages for faulty pages. Page::files turns a Page into the source files of one map,
 * and the tests alter single fields or merge the files of two pages. The outcome is then read from
 * a Content, or the message from mistakeIn.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/render/BlockImage.h"
#include "support/component/Content.h"
#include "support/engine/PixelTest.h"

namespace {

/// Where a map names a picture, so that the editor finds it in the build.
const std::string kEditorsWay = "../../build/content/background/";

// As it stands this is a page without mistakes, so a test that sets one field knows what causes
// the outcome. The two tiles match a map of 1 by 2, and 6 is the smallest number of levels such a
// page may have.
struct Page {
    std::string name = "background2";
    std::string picture = kEditorsWay + "grass.png";
    std::string tiles = "1,1";
    int levels = 6;
    std::string sparkles;
    std::string keyColour;

    support::SourceFiles files() const {
        std::string buttons;
        for (int i = 0; i < levels; ++i) buttons += "<object/>";
        // Left out entirely without a key colour, so a plain page asks for nothing to be cleared.
        const std::string trans = keyColour.empty() ? "" : fmt::format(R"( trans="{}")", keyColour);
        return {{"art/a.svg", support::plainPictures("background/grass.png")},
                {"maps/" + name + ".tmx", fmt::format(R"(<map width="1" height="2" tilewidth="720" tileheight="640">
                    <tileset firstgid="1"><image source="{}"{}/></tileset>
                    <layer><data encoding="csv">{}</data></layer>
                    <objectgroup name="object">{}</objectgroup>
                    <objectgroup name="adornment"/><objectgroup name="adornment2">{}</objectgroup></map>)",
                                                      picture, trans, tiles, buttons, sparkles)}};
    }
};

TEST(Maps, APageShipsWithItsPicturesAsBlocksNamedFromWhereTheyLand) {
    // Only the last dot of a name begins its kind.
    for (const std::string picture : {"grass", "grass.v2"}) {
        SCOPED_TRACE(picture);
        support::SourceFiles files = Page{.picture = kEditorsWay + picture + ".png"}.files();
        files["art/a.svg"] = support::plainPictures("background/" + picture + ".png");
        const support::Content content(files);
        EXPECT_THAT(content.out().read("background/background2.tmx"),
                    testing::HasSubstr(fmt::format(R"(source="{}.dxt")", picture)));
        EXPECT_TRUE(engine::BlockImage::measure(content.out().read("background/" + picture + ".dxt")));
        EXPECT_TRUE(engine::Image::measure(content.out().read("background/" + picture + ".png"))) << "for the editor";
    }
}

TEST(Maps, AKeyColourIsClearInTheShippedBlocksAndOnlyWhereAMapAsksForIt) {
    constexpr auto kKey = engine::Rgba{0x54, 0xb9, 0x3c};
    // One step of blue from the key. That is less than the blocks can keep apart, so the key has
    // to be cleared before the picture is turned into blocks.
    constexpr auto kNearlyTheKey = engine::Rgba{0x54, 0xb9, 0x3d};
    // Blocks keep a colour to within a few steps.
    constexpr int kBlockError = 6;
    // The keyed page shows the plain page's picture, or another whose name has a dot of its own.
    for (const std::string keyedPicture : {"grass", "grass.v2"}) {
        SCOPED_TRACE(keyedPicture);
        support::SourceFiles files =
            Page{.name = "background2", .picture = kEditorsWay + keyedPicture + ".png", .keyColour = "54b93c"}.files();
        // Both pages bring art/a.svg, which is replaced just below with pictures for both.
        files.merge(Page{.name = "background3"}.files());
        // The left half in the key colour, the right half in one that is not quite it.
        files["art/a.svg"] = R"(<svg><svg each="name in grass grass.v2" id="background/$name.png" viewBox="0 0 16 16">
            <rect width="8" height="16" fill="#54b93c"/><rect x="8" width="8" height="16" fill="#54b93d"/></svg></svg>)";
        const support::Content content(files);

        const std::string blocks = keyedPicture + "-keyed-54b93c.dxt";
        const std::string keyed = content.out().read("background/background2.tmx");
        EXPECT_THAT(keyed, testing::HasSubstr(fmt::format(R"(source="{}")", blocks)));
        EXPECT_THAT(keyed, testing::Not(testing::HasSubstr("trans="))) << "the key is in the blocks already";
        EXPECT_THAT(content.out().read("background/background3.tmx"), testing::HasSubstr(R"(source="grass.dxt")"));

        const auto clear = engine::BlockImage::decode(content.out().read("background/" + blocks));
        ASSERT_TRUE(clear);
        EXPECT_EQ(clear->kind(), engine::BlockImage::Kind::Translucent);
        // Column 3 is in the half with the key colour and column 12 in the other. The halves meet
        // at column 8, on the edge of a 4 by 4 block, so no block holds both.
        EXPECT_THAT(clear->toImage().at(3, 5), support::IsColor({0, 0, 0, 0}));
        EXPECT_THAT(clear->toImage().at(12, 5), support::IsColor(kNearlyTheKey, kBlockError));

        const auto plain = engine::BlockImage::decode(content.out().read("background/grass.dxt"));
        ASSERT_TRUE(plain);
        EXPECT_EQ(plain->kind(), engine::BlockImage::Kind::Opaque);
        // The plain page uses the same drawing, and its blocks keep the key colour opaque.
        EXPECT_THAT(plain->toImage().at(3, 5), support::IsColor(kKey, kBlockError));
    }
}

TEST(Maps, TwoPicturesThatWouldHaveTheSameBlocksAreAMistake) {
    support::SourceFiles files = Page{.name = "background2"}.files();
    files.merge(Page{.name = "background3", .picture = kEditorsWay + "grass.jpg"}.files());
    files["art/a.svg"] = support::plainPictures("background/grass.png background/grass.jpg");
    // Both names lose their ending and would become grass.dxt. The second map gets the message.
    EXPECT_EQ(support::mistakeIn(files),
              "maps/background3.tmx:2: the picture \"background/grass.jpg\" would have the same blocks, "
              "\"background/grass.dxt\", as \"background/grass.png\"");
}

TEST(Maps, MistakesNameTheirLine) {
    const std::pair<Page, std::string> cases[] = {
        {{.picture = "sand.png"}, "maps/background2.tmx:2: unknown picture \"background/sand.png\""},
        {{.tiles = "1"}, "maps/background2.tmx:3: expected 2 tiles, found 1"},
        {{.levels = 5}, "maps/background2.tmx:4: a page needs at least 6 levels"},
        {{.name = "background1", .levels = 10}, "maps/background1.tmx:4: the first page needs exactly 9 levels"},
        {{.name = "background0", .levels = 0}, ""},
        {{.sparkles = "<object name='bees'/>"}, "maps/background2.tmx:5: unknown particle group \"bees\""},
        {{.keyColour = "green"},
         "maps/background2.tmx:2: a key colour is six hexadecimal digits, as the editor writes it, such as \"ff00ff\""},
    };
    // The empty message means that background0 passes even without levels.
    for (const auto& [page, message] : cases) EXPECT_EQ(support::mistakeIn(page.files()), message);
}

}  // namespace
