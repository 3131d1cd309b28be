#include <zlib.h>

#include "engine/nodes/Sprite.h"
#include "engine/render/BlockImage.h"
#include "fuzz/Sandbox.h"
#include "fuzz/Targets.h"

namespace fuzz {
namespace {

using namespace engine;

constexpr auto kPath = "fuzzed.dxt";
// Where the header of a file of blocks keeps the length and checksum of what follows it.
constexpr std::size_t kPackedLengthAt = 20;
constexpr std::size_t kChecksumAt = 24;
constexpr std::size_t kHeaderBytes = 28;

/// Translucent and opaque, of sizes that are no multiple of a block.
Inputs seeds() {
    Image translucent({6, 5}, Rgba{200, 120, 40, 100}.premultiplied());
    translucent.at(1, 2) = {0, 0, 0, 0};
    Image opaque({13, 7}, {20, 160, 90});
    opaque.at(12, 6) = {250, 250, 250};
    return {BlockImage(translucent).encode(), BlockImage(opaque).encode()};
}

void putWord(std::string& bytes, std::size_t at, std::uint32_t value) {
    for (std::size_t i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>(value >> (8 * i));
}

/// A mutated file would seldom get past its checksum, so it is made sound again: what is read behind it is what
/// this target is for.
std::string withSoundChecksum(std::string_view input) {
    std::string file(input);
    if (file.size() < kHeaderBytes) return file;
    const std::string_view packed = std::string_view(file).substr(kHeaderBytes);
    putWord(file, kPackedLengthAt, static_cast<std::uint32_t>(packed.size()));
    putWord(file, kChecksumAt, crc32_z(0, reinterpret_cast<const Bytef*>(packed.data()), packed.size()));
    return file;
}

bool run(std::string_view input) {
    const Sandbox sandbox(input);
    const std::string file = withSoundChecksum(input);
    const auto blocks = BlockImage::decode(file);
    if (!blocks) return false;
    blocks->toImage();

    sandbox.put(kPath, file);
    sandbox.show(Sprite::create(kPath));
    sandbox.tick();
    return true;
}

}  // namespace

const Target kPictures{"pictures", seeds, run};

}  // namespace fuzz
