#pragma once

#include <string>
#include <vector>

#include "pack/art/Gallery.h"
#include "pack/art/Image.h"

namespace pack {

struct ContactSheetOptions {
    /// Shell patterns, each tried on a picture's name and on the name of its source file. None means all pictures.
    std::vector<std::string> patterns;
    double zoom = 1;
    std::string background = "#6f8f7a";
};

/// Pictures side by side with their names, for an artist to look over. Large ones are shrunk to fit.
Image drawContactSheet(const Gallery& gallery, const ContactSheetOptions& options);

}  // namespace pack
