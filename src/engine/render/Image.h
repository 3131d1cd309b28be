#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Color.h"
#include "engine/render/PixelSize.h"

namespace engine {

/// Pixels in main memory, top row first. Reads PNG and JPEG, writes PNG.
class Image {
public:
    Image() = default;
    explicit Image(PixelSize size, Rgba fill = {0, 0, 0, 0});

    /// The picture in the bytes of a file, with straight alpha; nothing if they are not a whole picture.
    static std::optional<Image> decode(std::string_view encoded);

    /// The size that decode() would give. The file is checked for damage but not unpacked.
    static std::optional<PixelSize> measure(std::string_view encoded);

    /// The bytes of a PNG file; none for an empty image.
    std::string encodePng() const;
    bool savePng(const std::string& path) const;

    PixelSize size() const { return size_; }
    int width() const { return size_.width; }
    int height() const { return size_.height; }

    Rgba& at(int x, int y) { return pixels_[y * size_.width + x]; }
    const Rgba& at(int x, int y) const { return pixels_[y * size_.width + x]; }
    std::span<Rgba> pixels() { return pixels_; }
    std::span<const Rgba> pixels() const { return pixels_; }

    void premultiplyAlpha();
    void flipVertically();

private:
    PixelSize size_;
    std::vector<Rgba> pixels_;
};

}  // namespace engine
