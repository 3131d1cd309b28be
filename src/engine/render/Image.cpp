/*
 * Measures and decodes PNG and JPEG files, and writes PNG ones chunk by chunk with zlib. measure()
 * picks a walker by the first bytes; decode() runs it before SDL_image sees the file, and then
 * requires the unpacked picture to have the size that was measured. Alpha stays straight on the
 * way in and out, and changes only when premultiplyAlpha() is called.
 */
#include "engine/render/Image.h"

#include <SDL.h>
#include <SDL_image.h>
#include <zlib.h>

#include <algorithm>
#include <memory>

#include "engine/io/Files.h"

namespace engine {
namespace {

constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n";
constexpr std::string_view kJpegStart = "\xff\xd8";
constexpr std::string_view kJpegScan = "\xff\xda";
constexpr std::string_view kJpegEnd = "\xff\xd9";
constexpr std::size_t kWord = 4;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Reads the whole view, so callers cut it to the field's length, at most four bytes.
std::uint32_t bigEndian(std::string_view bytes) {
    std::uint32_t value = 0;
    for (const unsigned char byte : bytes) value = value << 8 | byte;
    return value;
}

// Compares while the numbers are still unsigned, so the casts to int cannot overflow.
std::optional<PixelSize> checkedSize(std::uint32_t width, std::uint32_t height) {
    if (width == 0 || height == 0 || width > PixelSize::kMaxSide || height > PixelSize::kMaxSide) return std::nullopt;
    return PixelSize{static_cast<int>(width), static_cast<int>(height)};
}

/// Walks the chunks (length, type, data, checksum) to the closing one, which finds truncation and flipped bits.
std::optional<PixelSize> measurePng(std::string_view chunks) {
    std::optional<PixelSize> size;
    bool hasPixels = false;
    while (chunks.size() >= 3 * kWord) {
        const std::size_t length = bigEndian(chunks.substr(0, kWord));
        // The loop's condition keeps this subtraction from wrapping. 12 bytes of each chunk are
        // its length, type and checksum.
        if (length > chunks.size() - 3 * kWord) break;
        // The checksum covers the type and the data but not the length.
        const auto summed = chunks.substr(kWord, kWord + length);
        const auto checksum = bigEndian(chunks.substr(2 * kWord + length, kWord));
        if (crc32_z(0, reinterpret_cast<const Bytef*>(summed.data()), summed.size()) != checksum) break;

        const auto type = summed.substr(0, kWord);
        const auto data = summed.substr(kWord);
        // Reaching the end is not enough: a valid header and at least one chunk of pixels must
        // have come before it.
        if (type == "IEND") return hasPixels ? size : std::nullopt;
        if (type == "IDAT") hasPixels = true;
        if (type == "IHDR" && !size && length >= 2 * kWord) {
            size = checkedSize(bigEndian(data.substr(0, kWord)), bigEndian(data.substr(kWord, kWord)));
            if (!size) break;
        }
        chunks.remove_prefix(3 * kWord + length);
    }
    return std::nullopt;
}

/// Walks the segments (marker, length, data) to the frame header. The decoder would paint what is cut off grey, so the
/// end marker is looked for too.
std::optional<PixelSize> measureJpeg(std::string_view segments) {
    constexpr std::uint32_t kBaselineFrame = 0xffc0;
    constexpr std::uint32_t kProgressiveFrame = 0xffc2;
    constexpr std::size_t kHeightAt = 5;
    constexpr std::size_t kWidthAt = 7;
    // Searching from the last scan passes over the end marker of an embedded thumbnail. Without a
    // scan, rfind() gives npos and the search from there fails too.
    if (segments.find(kJpegEnd, segments.rfind(kJpegScan)) == std::string_view::npos) return std::nullopt;

    while (segments.size() >= kWidthAt + 2) {
        const auto halfWord = [&](std::size_t at) { return bigEndian(segments.substr(at, 2)); };
        if (halfWord(0) >= kBaselineFrame && halfWord(0) <= kProgressiveFrame) {
            return checkedSize(halfWord(kWidthAt), halfWord(kHeightAt));
        }
        // A segment's length counts its own two bytes but not the marker's, hence the 2. The step
        // is held to what is left, since remove_prefix() must not go past the end.
        segments.remove_prefix(std::min<std::size_t>(2 + halfWord(2), segments.size()));
    }
    return std::nullopt;
}

std::string bigEndianWord(std::size_t value) {
    return {static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
            static_cast<char>(value)};
}

std::string pngChunk(std::string_view type, std::string_view data) {
    const std::string summed = std::string(type).append(data);
    return bigEndianWord(data.size()) + summed +
           bigEndianWord(crc32_z(0, reinterpret_cast<const Bytef*>(summed.data()), summed.size()));
}

}  // namespace

Image::Image(PixelSize size, Rgba fill)
    : size_(size), pixels_(static_cast<std::size_t>(size.width) * size.height, fill) {}

std::optional<PixelSize> Image::measure(std::string_view encoded) {
    if (encoded.starts_with(kPngSignature)) return measurePng(encoded.substr(kPngSignature.size()));
    if (encoded.starts_with(kJpegStart)) return measureJpeg(encoded.substr(kJpegStart.size()));
    return std::nullopt;
}

std::optional<Image> Image::decode(std::string_view encoded) {
    const auto size = measure(encoded);
    if (!size) return std::nullopt;

    SDL_RWops* source = SDL_RWFromConstMem(encoded.data(), static_cast<int>(encoded.size()));
    // SDL_TRUE has the loader close `source`, even when it fails.
    Surface rgba(IMG_Load_RW(source, SDL_TRUE), SDL_FreeSurface);
    if (!rgba || PixelSize{rgba->w, rgba->h} != *size) return std::nullopt;
    // A large sheet is tens of megabytes: a picture that is stored as we keep it is not converted into a copy.
    if (rgba->format->format != SDL_PIXELFORMAT_RGBA32) {
        rgba.reset(SDL_ConvertSurfaceFormat(rgba.get(), SDL_PIXELFORMAT_RGBA32, 0));
        if (!rgba) return std::nullopt;
    }

    Image image(*size);
    for (int y = 0; y < size->height; ++y) {
        // Rows lie `pitch` bytes apart, which may be more than their pixels take, so they are
        // copied one by one.
        const auto* row = static_cast<const std::byte*>(rgba->pixels) + y * rgba->pitch;
        std::copy_n(reinterpret_cast<const Rgba*>(row), size->width, &image.at(0, y));
    }
    return image;
}

std::string Image::encodePng() const {
    if (pixels_.empty()) return {};
    // The length is spelled out because the literal contains zero bytes, at which a view made from
    // the pointer alone would stop.
    constexpr std::string_view kPlainRgbaLayout("\x08\x06\0\0\0", 5);
    constexpr char kUnfiltered = 0;

    std::string rows;
    for (int y = 0; y < height(); ++y) {
        // PNG wants a filter byte before each row; 0 means that the row is stored as it is.
        rows += kUnfiltered;
        rows.append(reinterpret_cast<const char*>(&at(0, y)), width() * sizeof(Rgba));
    }
    uLongf packedSize = compressBound(rows.size());
    std::string packed(packedSize, 0);
    compress(reinterpret_cast<Bytef*>(packed.data()), &packedSize, reinterpret_cast<const Bytef*>(rows.data()),
             rows.size());
    packed.resize(packedSize);

    const std::string header = bigEndianWord(width()) + bigEndianWord(height()).append(kPlainRgbaLayout);
    return std::string(kPngSignature) + pngChunk("IHDR", header) + pngChunk("IDAT", packed) + pngChunk("IEND", {});
}

bool Image::savePng(const std::string& path) const {
    return !pixels_.empty() && writeFileAtomically(path, encodePng());
}

// decode() gives straight alpha and BlockImage expects it premultiplied, so this belongs between
// the two, once.
void Image::premultiplyAlpha() {
    for (Rgba& pixel : pixels_) pixel = pixel.premultiplied();
}

void Image::flipVertically() {
    // Swaps rows from both ends inwards: of five, 0 with 4 and 1 with 3, while the middle one
    // stays. An empty image starts with `bottom` at -1 and is left alone.
    for (int top = 0, bottom = height() - 1; top < bottom; ++top, --bottom) {
        std::swap_ranges(&at(0, top), &at(0, top) + width(), &at(0, bottom));
    }
}

}  // namespace engine
