#include "pack/package/PackageCompiler.h"

#include <fmt/format.h>

#include "component/resources/FileEncryptManager.h"
#include "pack/core/RecordWriter.h"

namespace pack {
namespace {

std::string compileSceneConfig(const Names& names) {
    // The zeros describe scene objects, which this game does not have.
    RecordWriter out;
    out.int16(0).int16(0).int16(0).int16(0);
    const auto files = names.all(NameKind::AnimationFile);
    out.count(files.size());
    for (const auto& file : files) out.boolean(false).int8(0).int8(0).int8(0).string(file);
    out.count(0);

    const auto additive = names.all(NameKind::AdditivePicture);
    out.count(additive.size());
    for (const auto& picture : additive) out.string(picture).boolean(true);
    return out.bytes();
}

std::string compilePreloadList(const Value& preload, const Build& build) {
    constexpr std::string_view kSkeletons = "skeleton";
    std::vector<std::string> members;
    for (const std::string_view key : {"png", "jpg", "plist", "music", kSkeletons.data()}) {
        std::vector<std::string> entries;
        for (const auto& name : preload[key].items()) {
            if (key == kSkeletons) {
                build.names.id(NameKind::Skeleton, name);
            } else if (!build.output.has(name.text())) {
                name.fail("nothing makes the file " + inQuotes(name.text()));
            }
            entries.push_back(inQuotes(name.text()));
        }
        members.push_back(fmt::format("  \"{}\": [{}]", key, fmt::join(entries, ", ")));
    }
    return fmt::format("{{\n{}\n}}\n", fmt::join(members, ",\n"));
}

std::string masked(std::string bytes, std::uint8_t mask) {
    for (char& byte : bytes) byte = static_cast<char>(byte ^ mask);
    return bytes;
}

/// Replaces a file with a masked head, a plain tail and the side file that names them.
void protect(Output& output, const Value& path) {
    constexpr std::size_t kLongestHead = 127;
    const auto bytes = output.take(path.text(), path.where());
    const auto headLength = std::min(bytes.size(), kLongestHead);
    const auto hash = Hash().add(path.text()).value();
    const auto mask = static_cast<std::uint8_t>(hash | 1);

    RecordWriter meta(path.where());
    meta.int16(mask).int8(static_cast<int>(headLength));
    const auto addPart = [&](std::string_view extension, std::string contents) {
        const auto name = fmt::format("parts/{:016x}.{}", hash, extension);
        meta.count(name.size()).uint8(0).uint8(mask).raw(masked(name, mask));
        output.add(name, std::move(contents), path.where());
    };
    addPart("head", masked(bytes.substr(0, headLength), mask));
    addPart("tail", bytes.substr(headLength));
    output.add(path.text() + cc::FileEncryptManager::kSideFileSuffix, meta.bytes(), path.where());
}

}  // namespace

void PackageCompiler::compile(Build& build) {
    const auto package = build.sources.load("package.yaml");
    build.output.add("Scene/scene.config", compileSceneConfig(build.names));
    build.output.add("resourceConfig.json", compilePreloadList(package["preload"], build));
    for (const auto& path : package["protect"].items()) protect(build.output, path);
}

}  // namespace pack
