#pragma once

#include <string>
#include <vector>

#include "engine/render/Texture.h"

/// Small pictures for tests, drawn with letters: R, G, B, Y, W and K are solid colours, and anything else is
/// transparent.
namespace support {

engine::Rgba colorOf(char letter);

/// Rows run from the top; each letter becomes a square of `cell` pixels.
engine::Image pictureFrom(const std::vector<std::string>& rows, int cell = 10);

/// The same as a texture in the cache, so that nodes find it under `name`.
engine::Texture* addPicture(const std::string& name, const std::vector<std::string>& rows, int cell = 10);

/// The way back: the letter nearest in colour to the middle of each square, or '?' where none is near.
/// Opaque black reads as '.', which is what an empty screen is.
std::vector<std::string> lettersOf(const engine::Image& image, int cell = 10);

}  // namespace support
