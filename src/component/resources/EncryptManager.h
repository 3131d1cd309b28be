#pragma once

#include <string>

#include "component/SingletonT.h"

namespace engine {
class Texture;
}

namespace cc {

/// Loads pictures from image packs. The pack of "vfs/coin.png" is "vfs/coin.bin": a length, a kind, and then either a
/// whole picture file or a PNG without its first and last few bytes.
class EncryptManager : public SingletonT<EncryptManager> {
public:
    /// The texture is cached under the pack's name. A missing or malformed pack is reported and gives null.
    engine::Texture* addEncryptImage(const std::string& picture);

    /// From the picture's pack if it has one, else from the picture file itself.
    engine::Texture* addPackedOrPlainImage(const std::string& picture);
};

}  // namespace cc
