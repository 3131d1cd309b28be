/*
 * Checks the way of a picture from bytes in a file to the screen: decoding, loading by name,
 * cutting frames out of sheets, and leaving and re-entering the GPU. The fixtures point the shared
 * FileSystem at a temporary folder, so a test writes its files first and then asks for them by
 * name. Sprite, TextureCache and SpriteFrameCache load from there, while readCount, problems and
 * MissingAssets show how often files were read and what failed. Screen changes take effect on a
 * tick, so those tests draw or tick before they look at what is uploaded.
 */
#include <fmt/core.h>

#include <filesystem>

#include "engine/base/MissingAssets.h"
#include "engine/io/FileSystem.h"
#include "engine/nodes/NineSliceSprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "support/engine/GridTest.h"
#include "support/files/OrdinaryUser.h"
#include "support/files/TempDir.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Turns two hex digits at a time into one byte, so "ff" becomes the byte 255. The text must have
// an even number of digits, as remove_prefix(2) may not go past the end, and stoi throws on a pair
// that does not start as a number.
std::string bytesOf(std::string_view hex) {
    std::string bytes;
    for (; !hex.empty(); hex.remove_prefix(2))
        bytes += static_cast<char>(std::stoi(std::string(hex.substr(0, 2)), nullptr, 16));
    return bytes;
}

/// Two by one, with a palette: opaque red, then half-transparent blue.
const std::string kPalettePng = bytesOf(
    "89504e470d0a1a0a"
    "0000000d4948445200000002000000010803000000c3fc8fb8"
    "00000006504c5445ff00000000ff6ca1fd8e"
    "0000000274524e53ff80080fb36a"
    "0000000b49444154789c636060040000040002bf7a3f4a"
    "0000000049454e44ae426082");

/// Three by two, grey.
const std::string kJpeg = bytesOf(
    "ffd8"
    "ffdb0043000101010101010101010101010101010101010101010101010101010101010101"
    "0101010101010101010101010101010101010101010101010101010101010101"
    "ffc0000b080002000301011100"
    "ffc40014000100000000000000000000000000000000"
    "ffc40014100100000000000000000000000000000000"
    "ffda0008010100003f003fffd9");

std::string sheetWith(const std::string& frames) {
    return fmt::format(R"(<?xml version="1.0"?><plist version="1.0"><dict><key>frames</key><dict>{}</dict>
        <key>metadata</key><dict><key>textureFileName</key><string>page.png</string></dict></dict></plist>)",
                       frames);
}

// Whatever is in more lands inside the frame's own dict, after its rect, so it must be complete
// key and value pairs. The rect reads {{x,y},{width,height}}.
std::string frameAt(const std::string& name, const std::string& rect, const std::string& more = "") {
    return fmt::format("<key>{}</key><dict><key>frame</key><string>{}</string>{}</dict>", name, rect, more);
}

template <class Base>
class WithContent : public Base {
public:
    // The content member is already built when this body runs, so its folder exists before it
    // becomes the root.
    WithContent() { FileSystem::instance().setContentRoot(content.path()); }

    support::TempDir content;
};

using PictureFiles = WithContent<support::EngineTest>;
using Sheets = WithContent<support::GridTest>;
using ScreenPictures = WithContent<support::GridTest>;

// The two add nothing to Scene but are distinct types. showOn makes a new object at every call, so
// anything remembered between two showings of the title has to hang on the kind of screen.
class TitleScreen : public Scene {};
class LevelScreen : public Scene {};

/// Runs a new screen of a kind from the next tick on, with pictures at its lower left.
template <class Screen>
void showOn(std::initializer_list<Texture*> pictures) {
    Scene* screen = make<Screen>();
    for (Texture* picture : pictures) support::GridTest::place(Sprite::createWithTexture(picture), {0, 0}, *screen);
    Director::instance().replaceScene(screen);
}

TEST(Image, ReadsPngAndJpegAndWritesPng) {
    const auto png = Image::decode(kPalettePng);
    ASSERT_TRUE(png);
    // The blue stays 255 at an alpha of 128, so decoding leaves colours unmultiplied.
    EXPECT_THAT(png->pixels(), ElementsAre(Rgba{255, 0, 0}, Rgba{0, 0, 255, 128}));
    EXPECT_THAT(Image::decode(png->encodePng()).value().pixels(), testing::ElementsAreArray(png->pixels()));

    const auto jpeg = Image::decode(kJpeg);
    ASSERT_TRUE(jpeg);
    EXPECT_EQ(jpeg->size(), (PixelSize{3, 2}));
    EXPECT_THAT(jpeg->at(2, 1), support::IsColor({128, 128, 128}));
}

// Cuts are tried on both formats, flipped bytes only on the PNG: its chunks carry checksums,
// whereas a JPEG has none and a changed byte may still decode. As measure must notice a flip
// anywhere, reading the size from the header is not enough for it.
TEST(Image, NoticesEveryTruncationAndEveryFlippedByteOfAPng) {
    for (const std::string& file : {kPalettePng, kJpeg}) {
        for (std::size_t length = 0; length < file.size(); ++length)
            EXPECT_FALSE(Image::measure(file.substr(0, length))) << length;
    }
    for (std::size_t at = 0; at < kPalettePng.size(); ++at) {
        std::string damaged = kPalettePng;
        damaged[at] ^= 0x40;
        EXPECT_FALSE(Image::measure(damaged)) << at;
    }
    EXPECT_FALSE(Image::measure(Image({PixelSize::kMaxSide + 1, 1}).encodePng()));
}

TEST_F(PictureFiles, AreReadOnceAndHaveTheirSizeWithoutGl) {
    content.write("dot.png", kPalettePng);
    // Holding the sprite keeps its texture in use through the tick and the sweep below. The
    // picture "unused" has no such holder and is the one that goes.
    const RefPtr sprite = Sprite::create("dot.png");
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->getContentSize(), (Size{2, 1}));
    EXPECT_EQ(Sprite::create("dot.png")->getTexture(), sprite->getTexture());
    // Two sprites and a size have cost one read.
    EXPECT_EQ(FileSystem::instance().readCount(), 1U);

    support::addPicture("unused", {"R"});
    tick();
    TextureCache::instance().removeUnusedTextures();
    EXPECT_TRUE(TextureCache::instance().getTextureForKey("dot.png"));
    EXPECT_FALSE(TextureCache::instance().getTextureForKey("unused"));
}

TEST_F(PictureFiles, ThatCanNotBeReadForTheirModeSaySo) {
    const std::string locked = content.write("locked.png", kPalettePng);
    std::filesystem::permissions(locked, std::filesystem::perms::none);
    // File modes do not stop a superuser, so the folder is handed over and the load runs as an
    // ordinary user. Without that, the picture would simply load when the tests run as root.
    ASSERT_TRUE(support::OrdinaryUserFiles::handOver(content.path()));
    {
        // Lives for the one load only, so the checks below run with the test's own rights again.
        const support::OrdinaryUserFiles asAPlayer;
        EXPECT_FALSE(Sprite::create("locked.png"));
    }
    EXPECT_THAT(problems(), ElementsAre(HasSubstr("locked.png: can't be read: Permission denied")));
    EXPECT_THAT(MissingAssets::instance().names(), ElementsAre("locked.png"));
}

TEST_F(PictureFiles, ThatAreMissingOrDamagedGiveNullAndOneLine) {
    content.write("cut.png", kPalettePng.substr(0, kPalettePng.size() / 2));
    // Asking for both names twice shows that a failure is remembered: four calls must leave two
    // lines and two names.
    for (const char* name : {"absent.png", "cut.png", "absent.png", "cut.png"}) EXPECT_FALSE(Sprite::create(name));
    EXPECT_THAT(problems(), ElementsAre(HasSubstr("absent.png"), HasSubstr("cut.png")));
    EXPECT_THAT(MissingAssets::instance().names(), ElementsAre("absent.png", "cut.png"));
}

TEST_F(PictureFiles, AMalformedSheetAddsNothingAndGivesOneLine) {
    content.write("page.png", support::pictureFrom({"RG"}).encodePng());
    const std::string good = frameAt("good", "{{0,0},{10,10}}");
    // In order: an empty file, one cut off inside its first frame, one without frames, a size
    // lacking its height, sizes that are no numbers, a negative corner, and a frame beyond the
    // page. The last would fit the 20 by 10 page upright, but turned it needs 20 units of height.
    const std::string sheets[] = {
        "",
        sheetWith(good).substr(0, 120),
        sheetWith(""),
        sheetWith(good + frameAt("short", "{{0,0},{10}}")),
        sheetWith(good + frameAt("words", "{{0,0},{ten,nan}}")),
        sheetWith(good + frameAt("negative", "{{-1,0},{10,10}}")),
        sheetWith(good + frameAt("outside", "{{0,0},{20,10}}", "<key>rotated</key><true/>")),
    };
    std::size_t count = 0;
    for (const std::string& sheet : sheets) {
        const std::string name = fmt::format("{}.plist", ++count);
        content.write(name, sheet);
        EXPECT_FALSE(SpriteFrameCache::instance().addSpriteFramesWithFile(name)) << name;
        // The count is both the file's name and the number of lines expected so far, so each sheet
        // must add exactly one. It is asserted because back() needs a line to be there.
        ASSERT_EQ(problems().size(), count);
        EXPECT_THAT(problems().back(), HasSubstr(name));
    }
    // Several sheets held this valid frame ahead of a bad one, so a sheet is taken whole or not at
    // all.
    EXPECT_FALSE(SpriteFrameCache::instance().getSpriteFrameByName("good"));
}

TEST_F(Sheets, TurnedAndTrimmedFramesLookAsTheyWereDrawn) {
    // The picture is "RGB" over "YYW", in the upper right of a square of four.
    content.write("art/page.png", support::pictureFrom({"KYR", "KYG", "KWB"}).encodePng());
    // The rect gives the size before turning: 30 by 20 takes up 20 by 30 on the page, from x = 10.
    // The page's right column, read downwards, becomes the top row RGB. The offset is from the
    // centre of the 40 by 40 source, so the left edge is (40 - 30) / 2 + 5 = 10 and the bottom (40
    // - 20) / 2 + 10 = 20.
    content.write("art/sheet.plist", sheetWith(frameAt("turned", "{{10,0},{30,20}}", R"(<key>rotated</key><true/>
        <key>offset</key><string>{5,10}</string><key>sourceSize</key><string>{40,40}</string>)")));
    auto& cache = SpriteFrameCache::instance();
    ASSERT_TRUE(cache.addSpriteFramesWithFile("art/sheet.plist"));

    auto* sprite = place(Sprite::create("turned"));
    EXPECT_EQ(sprite->getContentSize(), (Size{40, 40}));
    EXPECT_EQ(shown(), (Rows{".RGB", ".YYW", "....", "...."}));
    // Flipping mirrors the whole 40 by 40 source, empty margin included, so the picture moves to
    // the lower left.
    sprite->setFlippedX(true);
    sprite->setFlippedY(true);
    EXPECT_EQ(shown(), (Rows{"....", "....", "WYY.", "BGR."}));

    // The sprite has to go first, or it would hide a nine-slice that draws nothing.
    sprite->removeFromParent();
    place(NineSliceSprite::create("turned"));
    EXPECT_EQ(shown(), (Rows{".RGB", ".YYW", "....", "...."}));

    cache.removeSpriteFramesFromFile("art/sheet.plist");
    EXPECT_FALSE(cache.isSpriteFramesWithFileLoaded("art/sheet.plist"));
    EXPECT_FALSE(cache.getSpriteFrameByName("turned"));
}

TEST_F(ScreenPictures, LeaveTheGpuWithTheirScreenAndComeBackWithItWithoutARead) {
    content.write("title.png", support::pictureFrom({"R"}, 40).encodePng());
    content.write("level.png", support::pictureFrom({"B"}, 40).encodePng());
    auto& textures = TextureCache::instance();
    Texture* title = textures.addImage("title.png");
    Texture* level = textures.addImage("level.png");
    // Pixels made in memory could not be made again, so they stay.
    Texture* made = support::addPicture("made", {"G"});
    // The title fills the screen, and the picture made in memory is placed after it, so it covers
    // the lower left cell.
    const Rows titleShown{"RRRR", "RRRR", "RRRR", "GRRR"};

    showOn<TitleScreen>({title, made});
    EXPECT_EQ(shown(), titleShown);
    showOn<LevelScreen>({level});
    EXPECT_EQ(shown(), Rows(4, "BBBB"));
    EXPECT_FALSE(title->isUploaded());
    EXPECT_TRUE(level->isUploaded());
    EXPECT_TRUE(made->isUploaded());
    // Each file is read when its picture is loaded, and the title's again when the GPU lets it go.
    EXPECT_EQ(FileSystem::instance().readCount(), 3U);

    // The title showed only its own pictures last time, so the level's goes as soon as the title is up again.
    showOn<TitleScreen>({title, made});
    tick();
    EXPECT_FALSE(level->isUploaded());
    EXPECT_EQ(shown(), titleShown);
    EXPECT_EQ(FileSystem::instance().readCount(), 4U) << "the title's picture is back without a read";
}

TEST_F(ScreenPictures, ThatCanNoLongerBeReadStayOnTheGpu) {
    content.write("title.png", support::pictureFrom({"R"}, 40).encodePng());
    Texture* title = TextureCache::instance().addImage("title.png");
    showOn<TitleScreen>({title});
    draw();
    // The file goes after the first draw has uploaded the picture and before the screen changes,
    // when it would be read again. As that read fails, the GPU holds the only copy left, and
    // dropping it would leave the title blank when it returns.
    std::filesystem::remove(content.path("title.png"));
    showOn<LevelScreen>({});
    draw();
    EXPECT_TRUE(title->isUploaded());
    showOn<TitleScreen>({title});
    EXPECT_EQ(shown(), Rows(4, "RRRR"));
}

}  // namespace
}  // namespace engine
