#pragma once

#include <optional>
#include <string_view>

#include "engine/render/PixelSize.h"

namespace engine {

/// The size of a picture in any form that a texture is made from: PNG, JPEG (Image) or blocks (BlockImage). Nothing if
/// it is damaged. It sits above both readers, so that neither needs the other.
std::optional<PixelSize> measurePicture(std::string_view encoded);

}  // namespace engine
