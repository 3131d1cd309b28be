#include "component/resources/EncryptManager.h"

#include <optional>
#include <string_view>

#include "component/editorData/InputStream.h"
#include "engine/base/MissingAssets.h"
#include "engine/io/FileSystem.h"
#include "engine/render/TextureCache.h"

namespace cc {
namespace {

using namespace std::string_view_literals;

enum class PackKind { BarePng = 0, WholeFile = 1 };

constexpr auto kPngSignature = "\x89PNG\r\n\x1A\n"sv;
constexpr auto kPngEnd = "\0\0\0\0IEND\xAE\x42\x60\x82"sv;

std::string packOf(const std::string& picture) {
    return picture.substr(0, picture.rfind('.')) + (picture.find('.') == std::string::npos ? "" : ".bin");
}

std::optional<std::string> unpack(InputStream& in) {
    const int length = in.ReadJInt32();
    const auto kind = static_cast<PackKind>(in.ReadJInt32());
    const std::string_view data = in.ReadBytes(in.checkCount(length));
    if (in.failed()) return std::nullopt;
    switch (kind) {
        case PackKind::BarePng: return std::string(kPngSignature).append(data).append(kPngEnd);
        case PackKind::WholeFile: return std::string(data);
    }
    return std::nullopt;
}

}  // namespace

engine::Texture* EncryptManager::addEncryptImage(const std::string& picture) {
    const std::string pack = packOf(picture);
    auto& textures = engine::TextureCache::instance();
    if (engine::Texture* cached = textures.getTextureForKey(pack)) return cached;

    InputStream in(pack);
    if (auto file = unpack(in)) return textures.addEncodedImage(std::move(*file), pack);
    engine::MissingAssets::instance().report(pack, "missing, or not an image pack");
    return nullptr;
}

engine::Texture* EncryptManager::addPackedOrPlainImage(const std::string& picture) {
    const std::string pack = packOf(picture);
    auto& textures = engine::TextureCache::instance();
    const bool isPacked = !textures.getTextureForKey(picture) &&
                          (textures.getTextureForKey(pack) || engine::FileSystem::instance().exists(pack));
    return isPacked ? addEncryptImage(picture) : textures.addImage(picture);
}

}  // namespace cc
