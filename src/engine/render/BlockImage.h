#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/render/Image.h"

namespace engine {

/// Premultiplied pixels in the 4x4 blocks of S3TC, which a GPU samples as they are: an eighth of the memory of plain
/// pixels for an opaque picture, a quarter for one with transparency. It holds the whole chain of mipmaps, since a
/// GPU cannot make them from blocks.
///
/// A file of them is a header of little-endian words followed by the blocks of every level, largest first, deflated:
///
/// | bytes | what |
/// |---|---|
/// | 0-7 | the signature, `kSignature` |
/// | 8 | the kind: 1 for opaque (DXT1 blocks), 5 for translucent (DXT5) |
/// | 9 | the number of levels, always the whole chain down to 1x1 |
/// | 10-11 | zero |
/// | 12-15, 16-19 | width and height of the largest level |
/// | 20-23, 24-27 | length and CRC-32 of the deflated blocks, which follow |
class BlockImage {
public:
    static constexpr std::string_view kSignature{
        "\x89"
        "DXT\r\n\x1a\n",
        8};
    /// What the content's files of blocks are named with. The game goes by their first bytes.
    static constexpr std::string_view kExtension = ".dxt";

    enum class Kind : std::uint8_t { Opaque = 1, Translucent = 5 };

    /// Opaque if every pixel is. Pixels must be premultiplied.
    explicit BlockImage(const Image& premultiplied);

    /// Whether the bytes start as a file of blocks does.
    static bool isOne(std::string_view encoded);
    /// The size, once the header and the checksum are found sound; nothing if they are not. Nothing is unpacked.
    static std::optional<PixelSize> measure(std::string_view encoded);
    /// Nothing if the bytes are damaged.
    static std::optional<BlockImage> decode(std::string_view encoded);

    std::string encode() const;

    Kind kind() const { return kind_; }
    PixelSize size() const { return size_; }
    int levels() const { return levels_; }
    PixelSize levelSize(int level) const;
    std::string_view levelBlocks(int level) const;

    /// The largest level unpacked, still premultiplied, for a GPU that cannot sample blocks.
    Image toImage() const;

private:
    BlockImage(Kind kind, PixelSize size, std::string blocks);

    Kind kind_;
    PixelSize size_;
    int levels_;
    std::string blocks_;
};

}  // namespace engine
