/*
 * Turns rows of letters into images and images back into letters, so that tests can state and
 * compare pictures as text. Both directions rest on `colorOf`, which keeps them in step.
 */
#include "support/engine/Pictures.h"

#include "engine/render/TextureCache.h"
#include "support/engine/PixelTest.h"

namespace support {
namespace {

using namespace engine;

// Takes the first letter whose colour matches within the default tolerance of `IsColor`, so (2, 0,
// 254) still reads as 'B'. Black is looked up as 'K' but reported as '.'.
char letterOf(Rgba color) {
    for (const char letter : std::string("RGBYW.")) {
        if (IsColor(colorOf(letter == '.' ? 'K' : letter)).Matches(color)) return letter;
    }
    return '?';
}

}  // namespace

Rgba colorOf(char letter) {
    switch (letter) {
        case 'R': return {255, 0, 0};
        case 'G': return {0, 255, 0};
        case 'B': return {0, 0, 255};
        case 'Y': return {255, 255, 0};
        case 'W': return {255, 255, 255};
        case 'K': return {0, 0, 0};
        default: return {0, 0, 0, 0};
    }
}

Image pictureFrom(const std::vector<std::string>& rows, int cell) {
    // The first row sets the width, so there must be at least one row and no later one may be
    // shorter. Two rows of three letters with a cell of 10 give 30x20 pixels, and pixel (25, 5)
    // takes `rows[0][2]`.
    Image image({static_cast<int>(rows.front().size()) * cell, static_cast<int>(rows.size()) * cell});
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) image.at(x, y) = colorOf(rows[y / cell][x / cell]);
    }
    return image;
}

Texture* addPicture(const std::string& name, const std::vector<std::string>& rows, int cell) {
    return TextureCache::instance().addImage(pictureFrom(rows, cell), name);
}

std::vector<std::string> lettersOf(const Image& image, int cell) {
    std::vector<std::string> rows;
    // Sampling starts half a cell in, away from edges that filtering may blend: 40 pixels with a
    // cell of 10 are read at 5, 15, 25 and 35.
    for (int y = cell / 2; y < image.height(); y += cell) {
        std::string& row = rows.emplace_back();
        for (int x = cell / 2; x < image.width(); x += cell) row += letterOf(image.at(x, y));
    }
    return rows;
}

}  // namespace support
