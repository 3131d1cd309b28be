/*
 * Checks that pictures packed into blocks survive encoding, are refused when damaged, and draw as
 * they unpack. The plain tests take an Image through BlockImage to a string and back, comparing
 * sizes, mipmap levels and pixels within a tolerance, since packing loses detail. The drawing
 * tests hand such a string to Texture::fromEncoded and read the screen instead. Colours are
 * compared premultiplied throughout, so smoothPicture premultiplies before it returns.
 */
#include "engine/render/BlockImage.h"

#include "engine/render/Texture.h"
#include "support/engine/GridTest.h"

namespace engine {
namespace {

using support::IsColor;
using Drawing = support::GridTest;

/// Colours and opacity that change smoothly, in a size that is no multiple of a block.
Image smoothPicture(bool translucent, PixelSize size = {37, 21}) {
    Image image(size);
    for (int y = 0; y < size.height; ++y) {
        for (int x = 0; x < size.width; ++x) {
            // Alpha falls from 255 at x = 0 to 111 at x = 36. A much larger size would wrap the
            // bytes and break the smoothness: x * 6 passes 255 from x = 43 on, y * 12 from y = 22
            // on.
            const auto alpha = static_cast<std::uint8_t>(translucent ? 255 - x * 4 : 255);
            image.at(x, y) = Rgba{static_cast<std::uint8_t>(x * 6), static_cast<std::uint8_t>(y * 12), 128, alpha};
        }
    }
    image.premultiplyAlpha();
    return image;
}

// Gives the worst error of a single channel, not a sum. The index runs over a's pixels, so b must
// hold at least as many. Bytes are subtracted as int, so 10 - 20 counts as 10 and does not wrap.
int largestDifference(const Image& a, const Image& b) {
    int largest = 0;
    for (std::size_t i = 0; i < a.pixels().size(); ++i) {
        const Rgba p = a.pixels()[i], q = b.pixels()[i];
        largest =
            std::max({largest, std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b), std::abs(p.a - q.a)});
    }
    return largest;
}

TEST(BlockImage, KeepsWhatAPictureShowsThroughAFile) {
    const struct {
        const char* what;
        Image picture;
        BlockImage::Kind kind;
        int tolerance;
    } cases[] = {
        {"smooth, opaque", smoothPicture(false), BlockImage::Kind::Opaque, 16},
        {"smooth, translucent", smoothPicture(true), BlockImage::Kind::Translucent, 16},
        {"one colour, half clear", Image({5, 3}, Rgba{100, 50, 20, 128}.premultiplied()), BlockImage::Kind::Translucent,
         2},
        // Anything but black where it is clear would add light to what is behind.
        {"clear", Image({9, 9}, {0, 0, 0, 0}), BlockImage::Kind::Translucent, 0},
    };
    for (const auto& [what, picture, kind, tolerance] : cases) {
        SCOPED_TRACE(what);
        const auto decoded = BlockImage::decode(BlockImage(picture).encode());
        ASSERT_TRUE(decoded);
        EXPECT_EQ(decoded->kind(), kind);
        EXPECT_EQ(decoded->size(), picture.size());
        EXPECT_EQ(decoded->levelSize(decoded->levels() - 1), (PixelSize{1, 1}));
        // Halves round down: 37 by 21 gives 18 by 10, and 5 by 3 gives 2 by 1.
        EXPECT_EQ(decoded->levelSize(1), (PixelSize{picture.width() / 2, std::max(1, picture.height() / 2)}));
        EXPECT_LE(largestDifference(decoded->toImage(), picture), tolerance);
    }
}

TEST(BlockImage, TakesAnEighthOfPlainPixelsWhenOpaqueAndAQuarterOtherwise) {
    const PixelSize size{37, 21};
    // 37 by 21 fills 40 by 24 once its edge blocks are whole. The ratios are exact only against
    // those 960 pixels, not the picture's own 777.
    const std::size_t plainBytes = 40 * 24 * sizeof(Rgba);  // In whole blocks.
    EXPECT_EQ(BlockImage(smoothPicture(false, size)).levelBlocks(0).size(), plainBytes / 8);
    EXPECT_EQ(BlockImage(smoothPicture(true, size)).levelBlocks(0).size(), plainBytes / 4);
    // The width halves through 37, 18, 9, 4, 2 and 1, which makes six levels.
    EXPECT_EQ(BlockImage(smoothPicture(false, size)).levels(), 6);
}

TEST(BlockImage, NoticesEveryTruncationAndEveryFlippedByte) {
    const std::string file = BlockImage(smoothPicture(true, {6, 5})).encode();
    ASSERT_TRUE(BlockImage::measure(file));
    for (std::size_t length = 0; length < file.size(); ++length) {
        EXPECT_FALSE(BlockImage::measure(file.substr(0, length))) << length;
    }
    for (std::size_t at = 0; at < file.size(); ++at) {
        std::string damaged = file;
        // Flipping one bit guarantees that the byte differs, whatever it held.
        damaged[at] ^= 0x40;
        EXPECT_FALSE(BlockImage::decode(damaged)) << at;
    }
    // The file itself is intact here; a side one past the limit is enough for measure to refuse
    // it.
    EXPECT_FALSE(BlockImage::measure(BlockImage(Image({PixelSize::kMaxSide + 1, 1})).encode()));
}

TEST_F(Drawing, BlockPicturesLookAsTheyUnpack) {
    const BlockImage blocks(smoothPicture(true));
    place(Sprite::createWithTexture(Texture::fromEncoded(blocks.encode(), "smooth")));
    draw();
    const Image unpacked = blocks.toImage();
    for (int y = 0; y < unpacked.height(); ++y) {
        for (int x = 0; x < unpacked.width(); ++x) {
            const Rgba pixel = unpacked.at(x, y);  // Over black, as it is premultiplied.
            // Image rows count down and the scene's y counts up, and the half aims at a pixel's
            // centre: the top left pixel of 21 rows is read at (0.5, 20.5).
            const Vec2 point{static_cast<float>(x) + 0.5f, static_cast<float>(unpacked.height() - y) - 0.5f};
            ASSERT_THAT(pixelAt(point), IsColor({pixel.r, pixel.g, pixel.b}, 2)) << x << ", " << y;
        }
    }
}

TEST_F(Drawing, BlockPicturesShownSmallAverageOutThroughTheirOwnMipmaps) {
    Image stripes({64, 64}, {0, 0, 0, kOpaque});
    for (int y = 0; y < stripes.height(); ++y) {
        for (int x = 0; x < stripes.width(); x += 4) stripes.at(x, y) = {255, 255, 255, kOpaque};
    }
    auto* sprite = place(Sprite::createWithTexture(Texture::fromEncoded(BlockImage(stripes).encode(), "stripes")));
    sprite->getTexture()->setWrap(TextureWrap::Repeat, TextureWrap::Repeat);
    // 200 units at a scale of 0.22 cover 44, more than the 40 by 40 screen, so the final count can
    // demand the whole screen.
    sprite->setTextureRect({0, 0, 200, 200});
    sprite->setScale(0.22f);
    // One column in four is white, and 255 / 4 is about 64.
    const Rgba average{64, 64, 64};
    draw();
    EXPECT_LT(countPixels(average), 40 * 40);
    for (int frame = 1; frame < Texture::kShrunkFramesBeforeMipmaps; ++frame) draw();
    EXPECT_EQ(countPixels(average), 40 * 40);
}

}  // namespace
}  // namespace engine
