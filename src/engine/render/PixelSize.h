#pragma once

#include "engine/base/Geometry.h"

namespace engine {

/// A size in whole pixels.
struct PixelSize {
    /// No picture may be wider or higher than this.
    static constexpr int kMaxSide = 8192;

    int width = 0;
    int height = 0;

    /// Rounded, and kept within 1..kMaxSide.
    static PixelSize of(Size size);

    Size toSize() const { return {static_cast<float>(width), static_cast<float>(height)}; }
    /// The largest size of this shape that fits in `bounds`.
    PixelSize fittedInto(PixelSize bounds) const;

    bool operator==(const PixelSize&) const = default;
};

}  // namespace engine
