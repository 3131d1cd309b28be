#pragma once

#include <string>
#include <vector>

#include "pack/art/Gallery.h"
#include "pack/art/Image.h"
#include "pack/core/Hash.h"

namespace pack {

class Output;

/// Pictures packed into one texture: never turned or trimmed, and each with a border of its own edge pixels.
/// Packing is quick and draws nothing, so the places are known even when the texture need not be painted again.
class AtlasPage {
public:
    /// In pixels, from the top left.
    struct Region {
        Picture picture;
        int x = 0, y = 0, width = 0, height = 0;
    };

    /// A picture named twice is packed once. It is a mistake at `where` if they don't fit the largest texture.
    AtlasPage(const std::vector<const Picture*>& pictures, const Location& where, double scale = 1);

    int width() const { return width_; }
    int height() const { return height_; }
    /// In order of name.
    const std::vector<Region>& regions() const { return regions_; }
    const Region& region(const std::string& pictureName) const;

    Image paint() const;
    /// Covers all that `paint` depends on.
    Hash fingerprint() const;
    /// Ships the texture in the kind of file that the extension of `path` names (Image::fileNamed).
    void addTo(Output& output, const std::string& path) const;

private:
    bool packInto(int side);

    Location where_;
    double scale_;
    int width_ = 1, height_ = 1;
    std::vector<Region> regions_;
};

}  // namespace pack
