/*
 * Draws a picture's SVG text into pixels with librsvg and Cairo, and encodes pixels as PNG, JPEG
 * or S3TC blocks. Cairo works directly on the image's own vector through a borrowed surface, so
 * the image has to outlive that surface. Pixels stay premultiplied in memory, and each encoder
 * deals with alpha in its own way. Failures to draw or to encode as PNG or JPEG leave as
 * exceptions.
 */
#include "pack/art/Image.h"

#include <cairo.h>
#include <librsvg/rsvg.h>
#include <stb_image_write.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/render/BlockImage.h"
#include "pack/art/Gallery.h"

namespace pack {
namespace {

constexpr int kJpegQuality = 92;

// The deleter is an empty type that converts to the function `release`, so the pointer carries no
// extra state. A null handle is not released.
template <class T, auto release>
using Owned = std::unique_ptr<T, std::integral_constant<decltype(release), release>>;

/// A Cairo surface over an image's own pixels.
Owned<cairo_surface_t, cairo_surface_destroy> surfaceOver(Image& image) {
    return Owned<cairo_surface_t, cairo_surface_destroy>(
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(&image.at(0, 0)), CAIRO_FORMAT_ARGB32,
                                            image.width(), image.height(), image.width() * int{sizeof(std::uint32_t)}));
}

/// The colour of a premultiplied pixel with straight alpha, rounded as Cairo rounds it when it writes a PNG file.
std::uint32_t straightColourOf(std::uint32_t argb) {
    constexpr std::uint32_t kFull = 0xff;
    const std::uint32_t alpha = argb >> 24;
    // At full alpha, straight and premultiplied colours are equal; at zero there is nothing to
    // divide by.
    if (alpha == kFull || alpha == 0) return argb & 0xffffff;
    std::uint32_t rgb = 0;
    for (const int shift : {16, 8, 0}) {
        // Adding half of alpha rounds to the nearest value: with alpha 128, a channel of 64 gives
        // (16320 + 64) / 128 = 128.
        const std::uint32_t channel = argb >> shift & kFull;
        rgb |= std::min((channel * kFull + alpha / 2) / alpha, kFull) << shift;
    }
    return rgb;
}

[[noreturn]] void failToDraw(const Picture& picture, GError* error) {
    // Takes ownership first, so that the error is freed when `fail` throws.
    const Owned<GError, g_error_free> owned(error);
    picture.where.fail(inQuotes(picture.name) + " cannot be drawn: " + std::string(error ? error->message : ""));
}

}  // namespace

Image::Image(int width, int height)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width * height)) {}

// Clamping the row repeats the top and bottom rows, corners included. A 2x2 image pasted at (10,
// 10) with border 1 fills columns and rows 9 to 12, from source rows 0, 0, 1, 1. Nothing checks
// bounds: the target needs room for the border on every side, and the source at least one pixel.
void Image::paste(const Image& image, int x, int y, int border) {
    for (int row = -border; row < image.height_ + border; ++row) {
        const auto* source = &image.pixels_[image.index(0, std::clamp(row, 0, image.height_ - 1))];
        auto* target = std::fill_n(&at(x - border, y + row), border, source[0]);
        target = std::copy_n(source, image.width_, target);
        std::fill_n(target, border, source[image.width_ - 1]);
    }
}

void Image::clearColour(std::uint32_t rgb) {
    for (std::uint32_t& pixel : pixels_) {
        if (pixel >> 24 != 0 && straightColourOf(pixel) == rgb) pixel = 0;
    }
}

std::string Image::png() const {
    const auto append = [](void* target, const unsigned char* bytes, unsigned size) {
        static_cast<std::string*>(target)->append(reinterpret_cast<const char*>(bytes), size);
        return CAIRO_STATUS_SUCCESS;
    };
    Image copy = *this;  // Cairo has no read-only surfaces.
    std::string file;
    if (cairo_surface_write_to_png_stream(surfaceOver(copy).get(), append, &file) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error("a picture could not be encoded");
    }
    return file;
}

std::string Image::jpeg() const {
    std::vector<std::uint8_t> rgb;
    rgb.reserve(pixels_.size() * 3);
    for (const auto pixel : pixels_) {
        // Alpha is dropped without dividing by it, so half transparent white, 0x80808080, becomes
        // the grey 0x808080, as if laid over black.
        for (const int shift : {16, 8, 0}) rgb.push_back(static_cast<std::uint8_t>(pixel >> shift));
    }
    const auto append = [](void* target, void* bytes, int size) {
        static_cast<std::string*>(target)->append(static_cast<const char*>(bytes), static_cast<std::size_t>(size));
    };
    std::string file;
    if (!stbi_write_jpg_to_func(append, &file, width_, height_, 3, rgb.data(), kJpegQuality)) {
        throw std::runtime_error("a picture could not be encoded");
    }
    return file;
}

std::string Image::blocks() const {
    engine::Image pixels({width_, height_});
    std::ranges::transform(pixels_, pixels.pixels().begin(), engine::Rgba::fromArgb);
    return engine::BlockImage(pixels).encode();
}

std::string Image::fileNamed(std::string_view name) const {
    if (name.ends_with(".jpg")) return jpeg();
    return name.ends_with(engine::BlockImage::kExtension) ? blocks() : png();
}

int scaled(int length, double scale) {
    // Never 0, so a tiny part still has a pixel: 5 at scale 0.5 gives 3, and 1 at scale 0.25 gives
    // 1 rather than 0.
    return std::max(1, static_cast<int>(std::lround(length * scale)));
}

Image rasterise(const Picture& picture, double scale) {
    GError* error = nullptr;
    const Owned<RsvgHandle, g_object_unref> svg(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(picture.svg.data()), picture.svg.size(), &error));
    if (!svg) failToDraw(picture, error);

    Image image(scaled(picture.width, scale), scaled(picture.height, scale));
    const auto surface = surfaceOver(image);
    const Owned<cairo_t, cairo_destroy> canvas(cairo_create(surface.get()));
    const RsvgRectangle viewport{0, 0, static_cast<double>(image.width()), static_cast<double>(image.height())};
    if (!rsvg_handle_render_document(svg.get(), canvas.get(), &viewport, &error)) failToDraw(picture, error);
    // Cairo may hold back drawing until a flush, and the caller reads the pixels directly.
    cairo_surface_flush(surface.get());
    return image;
}

}  // namespace pack
