/*
 * Recognises blocks by their signature and leaves all other bytes to Image, which refuses what it
 * doesn't know.
 */
#include "engine/render/PictureSize.h"

#include "engine/render/BlockImage.h"
#include "engine/render/Image.h"

namespace engine {

std::optional<PixelSize> measurePicture(std::string_view encoded) {
    return BlockImage::isOne(encoded) ? BlockImage::measure(encoded) : Image::measure(encoded);
}

}  // namespace engine
