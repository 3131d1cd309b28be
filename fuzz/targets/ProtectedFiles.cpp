/*
 * Runs the readers of a file kept in pieces, and of an image pack, on the input's four parts. The
 * parts are written into the sandbox, and then the file and the picture are asked for by other
 * names than those they were written under. An input is taken only if both give something.
 */
#include "component/resources/EncryptManager.h"
#include "component/resources/FileEncryptManager.h"
#include "component/teach/TeachDataManager.h"
#include "engine/nodes/Sprite.h"
#include "fuzz/Inputs.h"
#include "fuzz/Sandbox.h"
#include "fuzz/Targets.h"

namespace fuzz {
namespace {

constexpr auto kProtectedPath = "teachData.bin";
constexpr auto kSidePath = "teachData.bin.meta";

/// The side file names the other two.
const std::string& partPath(std::size_t index) {
    // Looked up on the first call and kept, so the reference that is returned stays valid. at(0)
    // throws if the content has no such part.
    static const std::array kPaths{contentPaths("parts", ".head").at(0), contentPaths("parts", ".tail").at(0)};
    return kPaths.at(index);
}

/// The image pack of a whole picture file.
std::string packOf(const std::string& picture) {
    // Puts eight bytes before the picture, with its size in the third and fourth, high byte first:
    // 300 bytes give 1 and 44. Two bytes hold sizes up to 65,535.
    const std::size_t size = picture.size();
    return std::string{0, 0, static_cast<char>(size >> 8), static_cast<char>(size), 0, 0, 0, 1} + picture;
}

/// The three pieces of a protected file, and an image pack.
Inputs seeds() {
    return {joinParts({contentFile(kSidePath), contentFile(partPath(0)), contentFile(partPath(1)),
                       packOf(contentFile("tutorial/hole.png"))})};
}

bool run(std::string_view input) {
    const Sandbox sandbox(input);
    const auto [side, head, tail, imagePack] = splitParts<4>(input);
    sandbox.put(kSidePath, side);
    sandbox.put(partPath(0), head);
    sandbox.put(partPath(1), tail);
    sandbox.put("packed.bin", imagePack);

    // Comes before the first read, because run writes the pieces and not a file at the path that
    // is asked for.
    cc::FileEncryptManager::active();
    cc::TeachDataManager::instance().initWithFile(kProtectedPath);
    engine::Texture* picture = cc::EncryptManager::instance().addEncryptImage("packed.png");
    if (picture) sandbox.show(engine::Sprite::createWithTexture(picture));
    sandbox.tick();
    return picture && cc::TeachDataManager::instance().getTeachDataCount() > 0;
}

}  // namespace

const Target kProtectedFiles{"protected", seeds, run};

}  // namespace fuzz
