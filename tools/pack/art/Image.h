#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace pack {

struct Picture;

/// Pixels, as premultiplied 0xAARRGGBB words, top row first.
class Image {
public:
    /// All transparent.
    Image(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    std::uint32_t& at(int x, int y) { return pixels_[index(x, y)]; }
    std::uint32_t at(int x, int y) const { return pixels_[index(x, y)]; }

    /// Copies an image to (x, y) and repeats its outermost pixels `border` times around it, so that filtering at its
    /// edge never reaches a neighbour.
    void paste(const Image& image, int x, int y, int border = 0);
    /// Makes clear every pixel whose colour, with straight alpha as in a PNG file, is `rgb` (0xRRGGBB): what a map's
    /// key colour asks.
    void clearColour(std::uint32_t rgb);

    /// With straight alpha, as the format demands; the game premultiplies when it loads.
    std::string png() const;
    /// Transparency comes out black.
    std::string jpeg() const;
    /// S3TC blocks with their mipmaps, which the GPU keeps in a quarter or less of the memory (engine::BlockImage).
    std::string blocks() const;
    /// As the extension of `name` says: JPEG, blocks or else PNG.
    std::string fileNamed(std::string_view name) const;

private:
    std::size_t index(int x, int y) const { return static_cast<std::size_t>(y * width_ + x); }

    int width_, height_;
    std::vector<std::uint32_t> pixels_;
};

/// The pixels that a length in design units takes at a scale.
int scaled(int length, double scale);

/// Draws a picture. Safe on any thread.
Image rasterise(const Picture& picture, double scale = 1);

}  // namespace pack
