#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/render/GlObject.h"
#include "engine/render/Image.h"

namespace engine {

/// How a texture is enlarged. Shrinking is always smooth, since the window may have any size.
enum class TextureFilter { Linear, Nearest };

/// What lies beyond a texture's edge. The values are those of layout files.
enum class TextureWrap { Repeat = 0, MirroredRepeat = 1, ClampToEdge = 2, ClampToBorder = 3 };

/// What a texture keeps of each pixel.
enum class PixelFormat {
    Rgba,
    /// White, opaque by degrees, as glyphs are: only the opacity is kept, in half the memory. Pixels written to it must
    /// be premultiplied white.
    Coverage,
};

struct Sampling {
    TextureFilter filter = TextureFilter::Linear;
    TextureWrap wrapX = TextureWrap::ClampToEdge;
    TextureWrap wrapY = TextureWrap::ClampToEdge;
    Rgba borderColor{0, 0, 0, 0};

    bool operator==(const Sampling&) const = default;
};

/// A picture that can be drawn, premultiplied, one pixel to a design unit. Most come from the TextureCache.
/// It needs no GL context: the pixels are unpacked and uploaded when they are first drawn. One made from a file's
/// bytes keeps them while the GPU has no copy, and also while it has one unless the file can be read again, so that
/// the GPU's copy may be let go while it is not shown.
class Texture : public Ref {
public:
    /// Mipmaps take a third more memory, and a picture that is shrunk only for a moment, like a piece that bursts,
    /// looks no different without them. So only a picture shown shrunk in this many frames in a row gets them. It keeps
    /// them, and gets them again as soon as it is shown shrunk after being uploaded once more. A picture in blocks
    /// brings its own, since GL cannot make them from blocks, and is drawn from them on the same terms.
    static constexpr int kShrunkFramesBeforeMipmaps = 30;

    /// From pixels with straight alpha.
    static RefPtr<Texture> fromImage(Image image);
    /// From the bytes of a PNG or JPEG file, or of a BlockImage. If they are none of these, logs `name` and gives null.
    static RefPtr<Texture> fromEncoded(std::string encoded, std::string name);

    /// A transparent texture.
    explicit Texture(PixelSize size, PixelFormat format = PixelFormat::Rgba);

    PixelSize getPixelSize() const { return size_; }
    int getPixelsWide() const { return size_.width; }
    int getPixelsHigh() const { return size_.height; }
    Size getContentSize() const { return size_.toSize(); }

    /// A rectangle of pixels (y down) in texture coordinates.
    Rect texCoordsOf(const Rect& pixels) const;

    const Sampling& getSampling() const { return sampling_; }
    void setFilter(TextureFilter filter) { sampling_.filter = filter; }
    void setWrap(TextureWrap x, TextureWrap y, Rgba borderColor = {0, 0, 0, 0});

    /// Overwrites the part whose top left is (x, y) with premultiplied pixels.
    void write(int x, int y, Image pixels);

    /// Whether the GPU holds the pixels.
    bool isUploaded() const { return object_.exists(); }
    /// Says that its bytes come from a file that can be read again, so they need not be kept while the GPU has them.
    void letBytesGoWhenUploaded() { bytesCanBeReadAgain_ = true; }
    /// Whether it holds its file's bytes now.
    bool keepsItsBytes() const { return !encoded_.empty(); }
    /// Only what was decoded from a file and never written to or drawn into can be made again.
    bool canBeUnloaded() const;
    /// Lets the GPU's copy go. The next draw decodes the file's bytes again; nothing is read then. If they were let
    /// go, they must be handed back here, read from the file again; without them nothing happens.
    void unload(std::string encoded = {});
    /// Whether it was drawn or uploaded in this frame or a later one.
    bool usedSince(std::uint64_t frame) const { return lastUsedFrame_ && *lastUsedFrame_ >= frame; }

private:
    friend class GlDevice;

    struct Patch {
        int x;
        int y;
        Image pixels;
    };

    PixelSize size_;
    PixelFormat format_;
    Sampling sampling_;
    std::string name_;

    // What the GPU's copy is made from: the file's bytes, if there was a file and they are not to be read again, and
    // what is written on top.
    std::string encoded_;
    std::vector<Patch> patches_;

    // What is there.
    GlObject object_;
    GlObject framebuffer_;
    GlObject stencilBuffer_;
    bool hasMipmaps_ = false;
    std::uint64_t lastShrunkFrame_ = 0;
    int shrunkFramesInARow_ = 0;
    bool changesOften_ = false;
    std::optional<Sampling> appliedSampling_;
    bool appliedMipmaps_ = false;
    bool written_ = false;
    bool bytesCanBeReadAgain_ = false;
    std::optional<std::uint64_t> lastUsedFrame_;
};

}  // namespace engine
