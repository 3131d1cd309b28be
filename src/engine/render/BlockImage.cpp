/*
 * Packs a premultiplied image into 4x4 blocks for a whole chain of mipmaps, and reads and writes
 * the file that holds them. The public constructor picks the kind and appends level after level to
 * one string, which encode() deflates behind a header and decode() inflates once measure() has
 * accepted that header. No offsets of levels are stored: chainLength(), sizeAtLevel() and
 * levelBytes() define the layout for writer and readers alike, so a change to one of them changes
 * the file format. toImage() goes the other way, for the largest level only.
 */
#include "engine/render/BlockImage.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

#define STB_DXT_IMPLEMENTATION
#include <stb_dxt.h>

namespace engine {
namespace {

constexpr int kBlockSide = 4;
constexpr int kBlockPixels = kBlockSide * kBlockSide;
constexpr std::size_t kOpaqueBlockBytes = 8;
constexpr std::size_t kTranslucentBlockBytes = 16;
constexpr std::size_t kAlphaBytes = 8;

// Where measure() and decode() look for the header's fields. encode() doesn't use these but
// appends the fields in the same order, so the two must change together.
constexpr std::size_t kKindAt = 8;
constexpr std::size_t kLevelsAt = 9;
constexpr std::size_t kUnusedAt = 10;
constexpr std::size_t kWidthAt = 12;
constexpr std::size_t kHeightAt = 16;
constexpr std::size_t kPackedLengthAt = 20;
constexpr std::size_t kChecksumAt = 24;
constexpr std::size_t kHeaderBytes = 28;

using Block = std::array<Rgba, kBlockPixels>;

// Goes from the last byte to the first, so that the first ends up lowest: 0x34 0x12 gives 0x1234.
// There is no bounds check, so the caller must know that the range lies within `bytes`.
std::uint32_t littleEndian(std::string_view bytes, std::size_t at, std::size_t length = 4) {
    std::uint32_t value = 0;
    for (std::size_t i = length; i-- > 0;) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

void appendLittleEndian(std::string& out, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) out += static_cast<char>(value >> (8 * i));
}

std::uint32_t checksumOf(std::string_view bytes) {
    return static_cast<std::uint32_t>(crc32_z(0, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size()));
}

// Counts the bits of the longer side, which is the number of halvings down to 1, plus one: 5 gives
// 3 levels (5, 2, 1) and 256 gives 9.
int chainLength(PixelSize size) {
    return std::bit_width(static_cast<unsigned>(std::max(size.width, size.height)));
}

// The shorter side stays at 1 while the longer one goes on halving: 8x2, 4x1, 2x1, 1x1.
PixelSize sizeAtLevel(PixelSize size, int level) {
    return {std::max(1, size.width >> level), std::max(1, size.height >> level)};
}

// Rounds up, so 5 pixels take 2 blocks and a 1x1 level still takes a whole one.
int blocksAcross(int pixels) {
    return (pixels + kBlockSide - 1) / kBlockSide;
}

std::size_t blockBytes(BlockImage::Kind kind) {
    return kind == BlockImage::Kind::Opaque ? kOpaqueBlockBytes : kTranslucentBlockBytes;
}

std::size_t levelBytes(BlockImage::Kind kind, PixelSize size) {
    return static_cast<std::size_t>(blocksAcross(size.width)) * blocksAcross(size.height) * blockBytes(kind);
}

// An opaque 8x8 picture takes 32 + 8 + 8 + 8 = 56 bytes, since the levels below 4x4 cost a full
// block each.
std::size_t chainBytes(BlockImage::Kind kind, PixelSize size) {
    std::size_t total = 0;
    for (int level = 0; level < chainLength(size); ++level) total += levelBytes(kind, sizeAtLevel(size, level));
    return total;
}

/// Each pixel the mean of the two by two below it, which is right for premultiplied pixels. An odd last row or column
/// is left out, as GL does.
Image halved(const Image& image) {
    const PixelSize size = sizeAtLevel(image.size(), 1);
    Image half(size);
    for (int y = 0; y < size.height; ++y) {
        for (int x = 0; x < size.width; ++x) {
            // The clamping matters only for a side that is already 1: both columns, or both rows,
            // are then the same pixel, counted twice, and the mean still holds.
            const int left = std::min(2 * x, image.width() - 1), right = std::min(2 * x + 1, image.width() - 1);
            const int top = std::min(2 * y, image.height() - 1), bottom = std::min(2 * y + 1, image.height() - 1);
            const std::array quad{image.at(left, top), image.at(right, top), image.at(left, bottom),
                                  image.at(right, bottom)};
            const auto mean = [&](std::uint8_t Rgba::*channel) {
                int sum = 2;  // Rounds to nearest.
                for (const Rgba& pixel : quad) sum += pixel.*channel;
                return static_cast<std::uint8_t>(sum / 4);
            };
            half.at(x, y) = {mean(&Rgba::r), mean(&Rgba::g), mean(&Rgba::b), mean(&Rgba::a)};
        }
    }
    return half;
}

/// The pixels of the block whose top left is (x, y). Beyond the edge, the edge repeats.
Block blockAt(const Image& image, int x, int y) {
    Block block;
    for (int row = 0; row < kBlockSide; ++row) {
        for (int column = 0; column < kBlockSide; ++column) {
            block[row * kBlockSide + column] =
                image.at(std::min(x + column, image.width() - 1), std::min(y + row, image.height() - 1));
        }
    }
    return block;
}

// Appends the blocks row by row from the top left, the order in which toImage() reads them back.
void appendLevel(std::string& out, const Image& image, BlockImage::Kind kind) {
    static_assert(sizeof(Rgba) == 4, "stb_dxt reads four bytes a pixel");
    const bool translucent = kind == BlockImage::Kind::Translucent;
    // Large enough for either kind. An opaque block fills only the first 8 bytes, and only those
    // are appended.
    std::array<unsigned char, kTranslucentBlockBytes> packed{};
    for (int y = 0; y < image.height(); y += kBlockSide) {
        for (int x = 0; x < image.width(); x += kBlockSide) {
            const Block block = blockAt(image, x, y);
            stb_compress_dxt_block(packed.data(), reinterpret_cast<const unsigned char*>(block.data()),
                                   translucent ? 1 : 0, STB_DXT_HIGHQUAL);
            out.append(reinterpret_cast<const char*>(packed.data()), blockBytes(kind));
        }
    }
}

// Repeats the high bits in the low ones, so that the full range is reached: of five bits, 31 gives
// 248 | 7 = 255, where a plain shift would stop at 248.
Rgba fromRgb565(std::uint32_t word) {
    const auto widen = [](std::uint32_t value, int bits) {
        return static_cast<std::uint8_t>(value << (8 - bits) | value >> (2 * bits - 8));
    };
    return {widen(word >> 11 & 0x1f, 5), widen(word >> 5 & 0x3f, 6), widen(word & 0x1f, 5), kOpaque};
}

// Rounds down, and ignores the opacity of both: 255 and 0 with weights 2 and 1 give 170.
Rgba mix(Rgba a, int aWeight, Rgba b, int bWeight) {
    const int total = aWeight + bWeight;
    const auto channel = [&](std::uint8_t Rgba::*c) {
        return static_cast<std::uint8_t>((a.*c * aWeight + b.*c * bWeight) / total);
    };
    return {channel(&Rgba::r), channel(&Rgba::g), channel(&Rgba::b), kOpaque};
}

/// The colour half of a block. Translucent blocks always use four colours; opaque ones use three and a clear one
/// when their first colour is not the greater.
void unpackColours(std::string_view bytes, bool translucent, Block& block) {
    const std::uint32_t first = littleEndian(bytes, 0, 2), second = littleEndian(bytes, 2, 2);
    const Rgba a = fromRgb565(first), b = fromRgb565(second);
    std::array<Rgba, 4> palette{a, b, mix(a, 2, b, 1), mix(a, 1, b, 2)};
    // The packed words are compared, not the widened colours, since their order is what tells the
    // two palettes apart. Equal words also select the three colours and the clear one.
    if (!translucent && first <= second) palette = {a, b, mix(a, 1, b, 1), Rgba{0, 0, 0, 0}};
    const std::uint32_t indices = littleEndian(bytes, 4);
    for (int i = 0; i < kBlockPixels; ++i) {
        // Two bits a pixel, with the top left pixel in the lowest two.
        const Rgba colour = palette[indices >> (2 * i) & 3];
        // The opacity of a translucent block is already in place from unpackAlpha(), which
        // therefore has to run first.
        block[i] = {colour.r, colour.g, colour.b, translucent ? block[i].a : colour.a};
    }
}

/// The opacity half of a translucent block: two ends, then three bits a pixel that pick one of eight values.
void unpackAlpha(std::string_view bytes, Block& block) {
    constexpr int kSteps = 7, kFewerSteps = 5;
    constexpr int kEnds = 2, kIndexBytes = 6, kIndexBits = 3;
    const int first = static_cast<unsigned char>(bytes[0]), second = static_cast<unsigned char>(bytes[1]);
    std::array<int, 8> palette{first, second};
    // The order of the ends picks the palette. Ends of 200 and 60 give six values between them,
    // 180, 160, 140, 120, 100 and 80.
    if (first > second) {
        for (int i = 1; i < kSteps; ++i) palette[i + 1] = (first * (kSteps - i) + second * i) / kSteps;
    } else {
        // Ends that are equal or rising give four values between them, so 50 and 100 give 60, 70,
        // 80 and 90. The last two places then hold fully clear and fully opaque.
        for (int i = 1; i < kFewerSteps; ++i) palette[i + 1] = (first * (kFewerSteps - i) + second * i) / kFewerSteps;
        palette[6] = 0;
        palette[7] = kOpaque;
    }
    std::uint64_t indices = 0;
    // Gathers 48 bits, last byte first, so that the first pixel has the lowest three.
    for (int i = kIndexBytes - 1; i >= 0; --i) indices = indices << 8 | static_cast<unsigned char>(bytes[kEnds + i]);
    for (int i = 0; i < kBlockPixels; ++i) {
        block[i].a = static_cast<std::uint8_t>(palette[indices >> (kIndexBits * i) & (palette.size() - 1)]);
    }
}

}  // namespace

// levels_ is computed from size_, so size_ must stay declared before it. The kind is settled once,
// from the largest level, and holds for the whole chain.
BlockImage::BlockImage(const Image& premultiplied)
    : kind_(std::ranges::all_of(premultiplied.pixels(), [](Rgba pixel) { return pixel.a == kOpaque; })
                ? Kind::Opaque
                : Kind::Translucent),
      size_(premultiplied.size()),
      levels_(chainLength(size_)) {
    blocks_.reserve(chainBytes(kind_, size_));
    appendLevel(blocks_, premultiplied, kind_);
    std::optional<Image> level;
    for (int i = 1; i < levels_; ++i) {
        // Each level is made from the one before, and only the first of them from the original.
        // The new image is complete before it replaces the one it was read from.
        level = halved(level ? *level : premultiplied);
        appendLevel(blocks_, *level, kind_);
    }
}

// Takes the blocks as they are: they must be exactly chainBytes() long, which decode() has checked
// by then.
BlockImage::BlockImage(Kind kind, PixelSize size, std::string blocks)
    : kind_(kind), size_(size), levels_(chainLength(size)), blocks_(std::move(blocks)) {}

bool BlockImage::isOne(std::string_view encoded) {
    return encoded.starts_with(kSignature);
}

std::optional<PixelSize> BlockImage::measure(std::string_view encoded) {
    // The length has to be checked before any field is read, because littleEndian() doesn't check
    // it.
    if (!isOne(encoded) || encoded.size() < kHeaderBytes) return std::nullopt;
    const auto kind = static_cast<Kind>(encoded[kKindAt]);
    if (kind != Kind::Opaque && kind != Kind::Translucent) return std::nullopt;
    if (littleEndian(encoded, kUnusedAt, 2) != 0) return std::nullopt;
    // Clamped to fit an int: 0xffffffff becomes INT32_MAX, which the limit below turns down.
    const PixelSize size{static_cast<int>(std::min<std::uint32_t>(littleEndian(encoded, kWidthAt), INT32_MAX)),
                         static_cast<int>(std::min<std::uint32_t>(littleEndian(encoded, kHeightAt), INT32_MAX))};
    if (size.width < 1 || size.height < 1 || size.width > PixelSize::kMaxSide || size.height > PixelSize::kMaxSide) {
        return std::nullopt;
    }
    // The count follows from the size, so a header in which they disagree is refused: 300x20 must
    // say 9.
    if (static_cast<unsigned char>(encoded[kLevelsAt]) != chainLength(size)) return std::nullopt;
    const std::string_view packed = encoded.substr(kHeaderBytes);
    // The lengths must match exactly, so bytes added at the end are refused as well as a file cut
    // short.
    if (packed.size() != littleEndian(encoded, kPackedLengthAt)) return std::nullopt;
    if (checksumOf(packed) != littleEndian(encoded, kChecksumAt)) return std::nullopt;
    return size;
}

std::optional<BlockImage> BlockImage::decode(std::string_view encoded) {
    const auto size = measure(encoded);
    if (!size) return std::nullopt;
    const auto kind = static_cast<Kind>(encoded[kKindAt]);
    const std::string_view packed = encoded.substr(kHeaderBytes);
    // The header alone fixes how long the blocks must be. uncompress() fails if they would overrun
    // the buffer, and the comparison of lengths below catches a stream that ends early.
    std::string blocks(chainBytes(kind, *size), '\0');
    uLongf length = blocks.size();
    const int result = uncompress(reinterpret_cast<Bytef*>(blocks.data()), &length,
                                  reinterpret_cast<const Bytef*>(packed.data()), packed.size());
    if (result != Z_OK || length != blocks.size()) return std::nullopt;
    return BlockImage(kind, *size, std::move(blocks));
}

std::string BlockImage::encode() const {
    // Room for the worst case, which compress() then replaces with the length it really used.
    uLongf packedLength = compressBound(blocks_.size());
    std::string packed(packedLength, '\0');
    compress(reinterpret_cast<Bytef*>(packed.data()), &packedLength, reinterpret_cast<const Bytef*>(blocks_.data()),
             blocks_.size());
    packed.resize(packedLength);

    std::string out(kSignature);
    out += static_cast<char>(kind_);
    out += static_cast<char>(levels_);
    // Puts the width at byte 12; measure() refuses a file where these two are not zero.
    out.append(2, '\0');
    appendLittleEndian(out, size_.width);
    appendLittleEndian(out, size_.height);
    appendLittleEndian(out, static_cast<std::uint32_t>(packed.size()));
    appendLittleEndian(out, checksumOf(packed));
    return out + packed;
}

PixelSize BlockImage::levelSize(int level) const {
    return sizeAtLevel(size_, level);
}

// Skips the larger levels by adding up their sizes: level 2 of an opaque 8x8 picture starts at 32
// + 8 = 40. The view points into this object's own string and must not outlive it. `level` must be
// below levels().
std::string_view BlockImage::levelBlocks(int level) const {
    std::size_t at = 0;
    for (int i = 0; i < level; ++i) at += levelBytes(kind_, levelSize(i));
    return std::string_view(blocks_).substr(at, levelBytes(kind_, levelSize(level)));
}

Image BlockImage::toImage() const {
    const bool translucent = kind_ == Kind::Translucent;
    const std::string_view blocks = levelBlocks(0);
    Image image(size_);
    std::size_t at = 0;
    for (int y = 0; y < size_.height; y += kBlockSide) {
        // `at` moves on by one block a column and is not reset between rows, as the blocks follow
        // each other without gaps.
        for (int x = 0; x < size_.width; x += kBlockSide, at += blockBytes(kind_)) {
            Block block{};
            // A translucent block has its opacity in bytes 0-7 and its colours in 8-15.
            if (translucent) unpackAlpha(blocks.substr(at, kAlphaBytes), block);
            unpackColours(blocks.substr(at + (translucent ? kAlphaBytes : 0), kOpaqueBlockBytes), translucent, block);
            // Drops the pixels beyond the edge, which blockAt() had filled in by repetition.
            for (int row = 0; row < kBlockSide && y + row < size_.height; ++row) {
                for (int column = 0; column < kBlockSide && x + column < size_.width; ++column) {
                    image.at(x + column, y + row) = block[row * kBlockSide + column];
                }
            }
        }
    }
    return image;
}

}  // namespace engine
