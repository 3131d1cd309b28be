#include <fmt/core.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/render/BlockImage.h"
#include "support/component/Content.h"

namespace {

struct Page {
    std::string name = "background2";
    std::string picture = "../../build/content/background/grass.png";
    std::string tiles = "1,1";
    int levels = 6;
    std::string sparkles;

    support::SourceFiles files() const {
        std::string buttons;
        for (int i = 0; i < levels; ++i) buttons += "<object/>";
        return {{"art/a.svg", support::plainPictures("background/grass.png")},
                {"maps/" + name + ".tmx", fmt::format(R"(<map width="1" height="2" tilewidth="720" tileheight="640">
                    <tileset firstgid="1"><image source="{}"/></tileset>
                    <layer><data encoding="csv">{}</data></layer>
                    <objectgroup name="object">{}</objectgroup>
                    <objectgroup name="adornment"/><objectgroup name="adornment2">{}</objectgroup></map>)",
                                                      picture, tiles, buttons, sparkles)}};
    }
};

TEST(Maps, APageShipsWithItsPicturesAsBlocksNamedFromWhereTheyLand) {
    const support::Content content(Page().files());
    EXPECT_THAT(content.out().read("background/background2.tmx"), testing::HasSubstr("source=\"grass.dxt\""));
    EXPECT_TRUE(engine::BlockImage::measure(content.out().read("background/grass.dxt")));
    EXPECT_TRUE(engine::Image::measure(content.out().read("background/grass.png"))) << "for the editor";
}

TEST(Maps, MistakesNameTheirLine) {
    const std::pair<Page, std::string> cases[] = {
        {{.picture = "sand.png"}, "maps/background2.tmx:2: unknown picture \"background/sand.png\""},
        {{.tiles = "1"}, "maps/background2.tmx:3: expected 2 tiles, found 1"},
        {{.levels = 5}, "maps/background2.tmx:4: a page needs at least 6 levels"},
        {{.name = "background1", .levels = 10}, "maps/background1.tmx:4: the first page needs exactly 9 levels"},
        {{.name = "background0", .levels = 0}, ""},
        {{.sparkles = "<object name='bees'/>"}, "maps/background2.tmx:5: unknown particle group \"bees\""},
    };
    for (const auto& [page, message] : cases) EXPECT_EQ(support::mistakeIn(page.files()), message);
}

}  // namespace
