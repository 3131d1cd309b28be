/*
 * Checks the reading of TMX maps and the drawing of the result. MapFiles writes map texts into a
 * temporary content root and reads them back; the reader tests then inspect the TmxMap, while the
 * drawing tests hand it to a TiledMap and look at pixels. Maps are mostly two by two tiles of 50
 * pixels, filling the 100-pixel frame, and y in the file runs down while the engine's runs up. A
 * bad map must give an empty result and one problem line.
 */
#include "engine/tmx/TiledMap.h"

#include <fmt/core.h>

#include "engine/io/FileSystem.h"
#include "engine/render/BlockImage.h"
#include "engine/tmx/TmxReader.h"
#include "support/engine/PixelTest.h"
#include "support/files/TempDir.h"

namespace engine {
namespace {

using support::IsColor;
using testing::ElementsAre;
using testing::HasSubstr;

// Sized for a sheet of 104 by 52: margin 1, tile 50, spacing 2, tile 50, margin 1. The picture's
// path is relative to the map's folder, maps, and so leads to art.
constexpr auto kTileSet = R"(<tileset firstgid="1" tilewidth="50" tileheight="50" tilecount="2" columns="2" margin="1"
                                      spacing="2"><image source="../art/sheet.png"/></tileset>)";

/// A map of two by two tiles, 100 pixels square.
std::string mapWith(const std::string& contents) {
    return R"(<map orientation="orthogonal" width="2" height="2" tilewidth="50" tileheight="50">)" + contents +
           "</map>";
}

std::string mapWithTiles(const std::string& attributes, const std::string& data) {
    return mapWith(fmt::format(R"({}<layer name="ground"><data {}>{}</data></layer>)", kTileSet, attributes, data));
}

// Used as a second base after an engine fixture. Bases are constructed from left to right, so the
// engine is set up before the content root is changed; keep that order.
struct MapFiles {
    MapFiles() { FileSystem::instance().setContentRoot(dir.path()); }
    std::optional<TmxMap> read(const std::string& text, const std::string& path = "maps/page.tmx") {
        dir.write(path, text);
        return readTmx(path);
    }

    // Being a member, it is constructed before the constructor's body asks for its path.
    support::TempDir dir;
};

struct TmxReaderTest : support::EngineTest, MapFiles {};

TEST_F(TmxReaderTest, EveryEncodingGivesTheSameTiles) {
    // The top three bits of a gid are flags: 2147483650 is 2^31 + 2, tile 2 mirrored in x, and
    // 1610612737 is 2^30 + 2^29 + 1, tile 1 mirrored in y and diagonally. A tile element without a
    // gid is an empty cell.
    const std::pair<const char*, const char*> encodings[] = {
        {"", R"(<tile gid="1"/><tile/><tile gid="2147483650"/><tile gid="1610612737"/>)"},
        {R"(encoding="csv")", "\n1,0,\n2147483650,1610612737\n"},
        {R"(encoding="base64")", "\n  AQAAAAAAAAACAACAAQAAYA==\n"},
        {R"(encoding="base64" compression="zlib")", "eJxjZIAAJgaGBkYGhgQAAxQA5Q=="},
        {R"(encoding="base64" compression="gzip")", "H4sIAAAAAAACA2NkgAAmBoYGRgaGBAAWax5EEAAAAA=="},
    };
    for (const auto& [attributes, data] : encodings) {
        const auto map = read(mapWithTiles(attributes, data));
        ASSERT_TRUE(map) << attributes;
        EXPECT_THAT(map->layers.at(0).tiles,
                    ElementsAre(TmxTile{1}, TmxTile{}, TmxTile{.id = 2, .flippedX = true},
                                TmxTile{.id = 1, .flippedY = true, .flippedDiagonally = true}));
    }
}

TEST_F(TmxReaderTest, ObjectsKeepTheirOrderAndAreMeasuredFromTheLowerLeft) {
    const auto map = read(mapWith(std::string(kTileSet) + R"(
        <group offsetx="1" offsety="2"><objectgroup name="things">
          <object name="sign" x="10" y="20" width="30" height="5">
            <properties><property name="animation" value="sway"/></properties>
          </object>
          <object name="bush" gid="2" x="10" y="20" width="30" height="5"/>
        </objectgroup></group>)"));
    ASSERT_TRUE(map);

    const auto& objects = map->objects("things");
    ASSERT_EQ(objects.size(), 2u);
    // The group's offset moves the top to 22 and the left to 11. The lower edge is at 22 + 5 = 27
    // from the top of a map 100 high, hence 73.
    EXPECT_EQ(objects[0].bounds, (Rect{11, 73, 30, 5}));
    EXPECT_EQ(objects[0].property("animation"), "sway");
    // Here y = 22 already is the lower edge, so 100 - 22 = 78.
    EXPECT_EQ(objects[1].bounds, (Rect{11, 78, 30, 5})) << "the editor holds a tile object by its foot";
    // The lookup gives a pointer into the map's own list, so it is good only as long as the map
    // is.
    EXPECT_EQ(map->findObject("things", "bush"), &objects[1]);
    EXPECT_EQ(map->findObject("nothing", "bush"), nullptr);
}

TEST_F(TmxReaderTest, PicturesAreFoundRelativeToTheFileThatNamesThem) {
    // The tile set's file has no firstgid; the map supplies 3, so tile 4 becomes gid 7. The
    // picture is looked up beside this file, not beside the map.
    dir.write("sets/trees.tsx", R"(<tileset><tile id="4"><image source="oak.png"/></tile></tileset>)");
    const auto map = read(mapWith(std::string(kTileSet) + R"(<tileset firstgid="3" source="../sets/trees.tsx"/>)"));
    ASSERT_TRUE(map);

    EXPECT_EQ(map->pictureOf({2}).value().image.path, "art/sheet.png");
    // The second tile starts at 1 + 50 + 2 = 53.
    EXPECT_EQ(map->pictureOf({2}).value().region, (Rect{53, 1, 50, 50}));
    EXPECT_EQ(map->pictureOf({7}).value().image.path, "sets/oak.png");
    // Gid 3 is tile 0 of the second set, which has no picture there.
    EXPECT_FALSE(map->pictureOf({3}));
}

TEST_F(TmxReaderTest, ASheetWithoutColumnsIsCutByTheSizeOfItsPicture) {
    // Older versions of the editor write neither the columns nor the picture's size.
    const Image sheet({104, 52});
    dir.write("art/plain.png", sheet.encodePng());
    Image premultiplied = sheet;
    // The block image is built from premultiplied colours, so the copy is converted first and the
    // sheet for the PNG stays as it was.
    premultiplied.premultiplyAlpha();
    dir.write("art/blocks.dxt", BlockImage(premultiplied).encode());
    // The second picture text closes the source attribute itself and opens a width, whose closing
    // quote comes from the template. In the last two cases the reader has to open the picture to
    // learn that (104 - 2 + 2) / 52 = 2 columns fit.
    const std::pair<const char*, const char*> sheets[] = {
        {R"(columns="2")", "plain.png"},
        {"", R"(plain.png" width="104)"},
        {"", "plain.png"},
        {"", "blocks.dxt"},
    };
    for (const auto& [columns, image] : sheets) {
        const auto map = read(mapWith(fmt::format(
            R"(<tileset firstgid="1" tilewidth="50" tileheight="50" margin="1" spacing="2" {}>
                 <image source="../art/{}"/></tileset>
               <layer><data encoding="csv">1,2,2,1</data></layer>)",
            columns, image)));
        ASSERT_TRUE(map) << columns << image;
        EXPECT_EQ(map->pictureOf({2}).value().region, (Rect{53, 1, 50, 50})) << columns << image;
    }
}

TEST_F(TmxReaderTest, ABadMapGivesNothingAndOneLineThatNamesIt) {
    std::string deepGroups;
    for (int depth = 0; depth < 100; ++depth) deepGroups = "<group>" + deepGroups + "</group>";
    // Among these are a map cut off inside its first tag, a size whose product overflows 32 bits,
    // groups nested a hundred deep, three tiles for four cells, and gid 3 where the tile set ends
    // at 2.
    const std::string badMaps[] = {
        "",
        mapWith("").substr(0, 40),
        R"(<map orientation="isometric" width="2" height="2" tilewidth="50" tileheight="50"/>)",
        R"(<map orientation="orthogonal" width="2000000000" height="2000000000" tilewidth="50" tileheight="50"/>)",
        mapWith(R"(<tileset firstgid="1" source="absent.tsx"/>)"),
        mapWith(deepGroups),
        mapWithTiles(R"(encoding="csv")", "1,1,1"),
        mapWithTiles(R"(encoding="csv")", "1,1,1,x"),
        mapWithTiles(R"(encoding="csv")", "1,1,1,3"),
        mapWithTiles(R"(encoding="base64")", "AQAA"),
        mapWithTiles(R"(encoding="base64" compression="zlib")", "AQAAAAAAAAACAACAAQAAYA=="),
        mapWithTiles(R"(encoding="base64" compression="zlib")", "eJztwTEBAAAAwqD1T20MH6AAAACAtwEPoAAB"),
    };
    std::size_t count = 0;
    for (const std::string& text : badMaps) {
        const std::string path = fmt::format("maps/bad{}.tmx", ++count);
        EXPECT_FALSE(read(text, path)) << text;
        // Asserted, since back on an empty list would be undefined; it also holds each bad map to
        // exactly one line.
        ASSERT_EQ(problems().size(), count);
        EXPECT_THAT(problems().back(), HasSubstr(path));
    }
    EXPECT_EQ(TiledMap::create("absent.tmx"), nullptr);
    // Creating the node directly reports a missing map the same way, and gives null.
    ASSERT_EQ(problems().size(), count + 1);
    EXPECT_THAT(problems().back(), HasSubstr("absent.tmx"));
}

constexpr Rgba kRed{255, 0, 0};
constexpr Rgba kGreen{0, 255, 0};
constexpr Rgba kBlue{0, 0, 255};

struct TiledMapTest : support::PixelTest, MapFiles {
    TiledMapTest() {
        // Blue, but for a red mark on the first tile's top edge, towards the left.
        Image sheet({104, 52}, kBlue);
        // The first tile starts at (1, 1), so the mark covers its columns 10 to 19 and rows 0 to
        // 9. It is off centre in both directions, which lets each of the eight orientations put it
        // somewhere else.
        for (int y = 1; y < 11; ++y) std::fill_n(&sheet.at(11, y), 10, kRed);
        dir.write("art/sheet.png", sheet.encodePng());
        dir.write("art/grass.png", Image({100, 40}, kGreen).encodePng());
    }

    // A map that cannot be read makes value throw and so fails the test. The old map leaves first,
    // so the frame drawn here shows the new one alone.
    void show(const std::string& text) {
        scene().removeAllChildren();
        add<TiledMap>(read(text).value());
        draw();
    }
};

TEST_F(TiledMapTest, DrawsTilesMirroredAsInTheEditor) {
    constexpr unsigned kX = 1u << 31, kY = 1u << 30, kDiagonal = 1u << 29;
    // The tile fills the map's upper left cell, where the unflipped mark is centred 15 from the
    // left and 5 from the top. The diagonal flag swaps the two distances and applies before the
    // mirrors: with kX, (5, 15) becomes (45, 15) from the top left, which is (45, 85) in the
    // world.
    const std::pair<unsigned, Vec2> marks[] = {
        {0, {15, 95}},
        {kX, {35, 95}},
        {kY, {15, 55}},
        {kX | kY, {35, 55}},
        {kDiagonal, {5, 85}},
        {kDiagonal | kX, {45, 85}},
        {kDiagonal | kY, {5, 65}},
        {kDiagonal | kX | kY, {45, 65}},
    };
    for (const auto& [flips, mark] : marks) {
        show(mapWithTiles(R"(encoding="csv")", fmt::format("{},0,0,2", flips | 1)));
        EXPECT_THAT(pixelAt(mark), IsColor(kRed)) << std::hex << flips;
    }
    // These look at the last map drawn: its lower right cell holds the plain blue tile, its lower
    // left cell nothing.
    EXPECT_THAT(pixelAt({75, 25}), IsColor(kBlue));
    EXPECT_THAT(pixelAt({25, 25}), IsColor({0, 0, 0}));
}

TEST_F(TiledMapTest, DrawsImageLayersAndTileObjectsInLayerOrder) {
    show(mapWith(std::string(kTileSet) + R"(
        <imagelayer offsety="10" opacity="0.5"><image source="../art/grass.png"/></imagelayer>
        <objectgroup><object gid="2" x="60" y="40" width="20" height="20"/></objectgroup>
        <imagelayer visible="0"><image source="../art/grass.png"/></imagelayer>)"));

    // The grass starts 10 below the top and is 40 high, so it spans 50 to 90 in the world and
    // leaves 95 black. Half opacity over black turns 255 into 128.
    EXPECT_THAT(pixelAt({50, 95}), IsColor({0, 0, 0}));
    EXPECT_THAT(pixelAt({50, 70}), IsColor({0, 128, 0}));
    EXPECT_THAT(pixelAt({70, 70}), IsColor(kBlue));
    // The tile is shrunk to 20 by 20 with its foot at 100 - 40 = 60. The full count shows that it
    // lies above the first grass, and that the hidden layer, which would cover it, is not drawn.
    EXPECT_EQ(countPixels(kBlue), 20 * 20);
}

TEST_F(TiledMapTest, APicturesKeyColourIsClearWhereverThePictureIsUsed) {
    // The colour may come with or without "#" and in either case. The pictures are used as a cut
    // sheet, as a single tile's image and as an image layer.
    const std::string keyed[] = {
        R"(<tileset firstgid="1" tilewidth="50" tileheight="50" columns="2" margin="1" spacing="2">
             <image source="../art/sheet.png" trans="ff0000"/></tileset>
           <layer><data encoding="csv">1,0,0,0</data></layer>)",
        R"(<tileset firstgid="1" tilewidth="50" tileheight="50" columns="2" margin="1" spacing="2">
             <image source="../art/sheet.png" trans="#FF0000"/></tileset>
           <layer><data encoding="csv">1,0,0,0</data></layer>)",
        R"(<tileset firstgid="1" tilewidth="104" tileheight="52">
             <tile id="0"><image source="../art/sheet.png" trans="ff0000"/></tile></tileset>
           <objectgroup><object gid="1" x="0" y="60" width="104" height="52"/></objectgroup>)",
        R"(<imagelayer><image source="../art/sheet.png" trans="ff0000"/></imagelayer>)",
    };
    for (const std::string& contents : keyed) {
        show(mapWith(contents));
        EXPECT_EQ(countPixels(kRed), 0) << contents;
        // Guards against passing because nothing was drawn: the tile alone has 2500 - 100 = 2400
        // blue pixels.
        EXPECT_GT(countPixels(kBlue), 40 * 40) << contents;
    }
}

TEST_F(TiledMapTest, ASheetThatIsMeasuredIsReadOnceAndAMissingOneIsNamedAsAnyPictureIs) {
    // Older versions of the editor write neither the columns nor the picture's size, so the reader measures it.
    const auto mapOf = [](const std::string& image) {
        return mapWith(fmt::format(R"(<tileset firstgid="1" tilewidth="50" tileheight="50" margin="1" spacing="2">
                                        <image source="../art/{}/></tileset>
                                      <layer><data encoding="csv">1,0,0,0</data></layer>)",
                                   image));
    };
    // Each text brings the closing quote of source along, so that the second can add an attribute
    // after it.
    const std::pair<const char*, bool> sheets[] = {{R"(sheet.png")", true}, {R"(sheet.png" trans="ff0000")", false}};
    for (const auto& [image, showsTheMark] : sheets) {
        const std::size_t before = FileSystem::instance().readCount();
        show(mapOf(image));
        // One read is for the map, so measuring the sheet and drawing it have to share the other.
        EXPECT_EQ(FileSystem::instance().readCount() - before, 2u) << "the map and its sheet, " << image;
        EXPECT_EQ(countPixels(kRed) > 0, showsTheMark) << image;
    }

    EXPECT_FALSE(read(mapOf(R"(absent.png")")));
    // Searches the whole list, so other lines beside this one are allowed.
    EXPECT_THAT(problems(), testing::Contains("art/absent.png: not found"));
}

TEST_F(TiledMapTest, AKeyColourClearsOnlyTheTileSetThatNamesIt) {
    // Gids 1 and 3 are the same tile of the same sheet, first without a key colour and then with
    // one.
    show(mapWith(std::string(kTileSet) + R"(
        <tileset firstgid="3" tilewidth="50" tileheight="50" columns="2" margin="1" spacing="2">
          <image source="../art/sheet.png" trans="ff0000"/></tileset>
        <layer><data encoding="csv">1,3,0,0</data></layer>)"));

    EXPECT_THAT(pixelAt({15, 95}), IsColor(kRed));
    // The mark's place in the second cell, 50 further right, is clear and shows the black
    // background; the blue beside it is kept.
    EXPECT_THAT(pixelAt({65, 95}), IsColor({0, 0, 0}));
    EXPECT_THAT(pixelAt({85, 95}), IsColor(kBlue));
}

}  // namespace
}  // namespace engine
