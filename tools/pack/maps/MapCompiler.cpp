#include "pack/maps/MapCompiler.h"

#include <fmt/core.h>

#include <filesystem>
#include <map>
#include <optional>
#include <sstream>

#include "engine/render/BlockImage.h"
#include "engine/tmx/TmxReader.h"
#include "pack/art/Image.h"
#include "pack/core/Hash.h"
#include "pack/core/Output.h"
#include "pack/source/Text.h"
#include "pack/source/XmlFile.h"

namespace pack {
namespace {

namespace fs = std::filesystem;

constexpr auto kSourceFolder = "maps";
constexpr auto kOutputFolder = "background";
/// The way from the sources to the compiled pictures, which is where the Tiled editor can find them.
constexpr std::string_view kEditorsWay = "../../build/content/";

constexpr int kLargestMapSide = 10'000;
constexpr int kScreenHeight = 1280;

// The backdrop lies below the first page and has no levels; the pages after the first repeat without end.
constexpr auto kBackdrop = "background0";
constexpr auto kFirstPage = "background1";
constexpr std::ptrdiff_t kFirstPageLevels = 9;
constexpr std::ptrdiff_t kFewestLevels = 6;

pugi::xml_node objectGroup(const XmlFile& map, const char* name) {
    const auto group = map.root().find_child_by_attribute("objectgroup", "name", name);
    if (!group) map.locate(map.root()).fail("the object group " + inQuotes(name) + " is missing");
    return group;
}

/// A custom property of an object, or else its attribute of that name.
Value property(const XmlFile& map, pugi::xml_node object, const char* name) {
    const auto custom = object.child("properties").find_child_by_attribute("property", "name", name);
    return custom ? map.attribute(custom, "value") : map.attribute(object, name);
}

/// The colour that the editor was told to show as clear in a picture; nothing if none is.
std::optional<std::uint32_t> keyColourOf(const XmlFile& file, pugi::xml_node image) {
    const Value trans = file.attribute(image, "trans");
    if (!trans) return std::nullopt;
    const auto rgb = engine::keyColourFrom(trans.text());
    if (!rgb) trans.fail("a key colour is six hexadecimal digits, as the editor writes it, such as \"ff00ff\"");
    return rgb;
}

/// A picture with a key colour has blocks of its own, since another map may show the same picture without it.
/// The name is made in one piece, since a picture's stem may have dots of its own.
std::string blocksOf(const fs::path& picture, std::optional<std::uint32_t> keyColour) {
    const std::string key = keyColour ? fmt::format("-keyed-{:06x}", *keyColour) : "";
    return (picture.parent_path() / fmt::format("{}{}{}", picture.stem().string(), key, engine::BlockImage::kExtension))
        .string();
}

/// Blocks are slow to make, so they are made only when the picture or its key has changed since the last build.
void addBlocks(const std::string& blocks, const Picture& picture, std::optional<std::uint32_t> keyColour,
               Output& output) {
    Hash ingredients = Hash().add(picture.svg);
    if (keyColour) ingredients.add(static_cast<double>(*keyColour));
    const auto recipe = [picture, keyColour] {
        Image pixels = rasterise(picture);
        if (keyColour) pixels.clearColour(*keyColour);
        return pixels.blocks();
    };
    output.addRecipe(blocks, ingredients, recipe, picture.where);
}

/// The picture that each file of blocks is made from, by the file's path. Maps that show the same picture share its
/// blocks, but no other picture may have them.
using BlocksMade = std::map<std::string, std::string>;

/// The game reads each picture as blocks, which take the GPU far less memory. The editor cannot read those, so it
/// goes on finding the picture in its own kind of file beside them. Blocks keep no exact colours, so a key colour is
/// made clear before they are made, and the shipped map names no key.
void resolvePictures(const XmlFile& file, Build& build, BlocksMade& made) {
    for (const auto& image : file.root().select_nodes("//image")) {
        const auto source = file.attribute(image.node(), "source");
        const auto& written = source.text();
        const auto path = written.starts_with(kEditorsWay) ? fs::path(written.substr(kEditorsWay.size()))
                                                           : (fs::path(kOutputFolder) / written).lexically_normal();
        const Picture& picture = build.gallery.file(Value::scalar(path.string(), source.where()));
        const auto keyColour = keyColourOf(file, image.node());
        const std::string blocks = blocksOf(path, keyColour);
        const auto [maker, isNew] = made.try_emplace(blocks, picture.name);
        if (maker->second != picture.name) {
            source.fail(fmt::format("the picture {} would have the same blocks, {}, as {}", inQuotes(picture.name),
                                    inQuotes(blocks), inQuotes(maker->second)));
        }
        if (isNew) addBlocks(blocks, picture, keyColour, build.output);
        image.node().attribute("source") = fs::path(blocks).lexically_relative(kOutputFolder).c_str();
        image.node().remove_attribute("trans");
    }
}

void checkTiles(const XmlFile& map, const Sources& sources) {
    for (const auto tileset : map.root().children("tileset")) {
        const auto source = map.attribute(tileset, "source");
        if (source && !sources.has(fs::path(kSourceFolder) / source.text()))
            source.fail("no tile set " + inQuotes(source.text()));
    }
    const auto side = [&](const char* name) { return map.attribute(map.root(), name).integerIn(1, kLargestMapSide); };
    const int cells = side("width") * side("height");
    for (const auto& data : map.root().select_nodes("//layer/data[@encoding='csv']")) {
        const auto tiles = std::ssize(words(data.node().child_value(), ", \t\r\n"));
        if (tiles != cells) map.locate(data.node()).fail(fmt::format("expected {} tiles, found {}", cells, tiles));
    }
}

void checkPage(const XmlFile& map, bool isFirst, const Names& names) {
    const auto root = map.root();
    if (map.attribute(root, "height").number() * map.attribute(root, "tileheight").number() < kScreenHeight) {
        map.locate(root).fail(fmt::format("a page must be at least {} high", kScreenHeight));
    }

    const auto levels = objectGroup(map, "object");
    const auto count = std::distance(levels.children("object").begin(), levels.children("object").end());
    if (isFirst ? count != kFirstPageLevels : count < kFewestLevels) {
        map.locate(levels).fail(isFirst ? fmt::format("the first page needs exactly {} levels", kFirstPageLevels)
                                        : fmt::format("a page needs at least {} levels", kFewestLevels));
    }

    for (const auto object : objectGroup(map, "adornment").children("object")) {
        names.id(NameKind::Skeleton, property(map, object, "name"));
        property(map, object, "animation").text();
    }
    for (const auto object : objectGroup(map, "adornment2").children("object")) {
        names.id(NameKind::ParticleGroup, property(map, object, "name"));
    }
}

void ship(const XmlFile& file, const fs::path& path, Build& build, BlocksMade& made) {
    resolvePictures(file, build, made);
    std::ostringstream text;
    file.root().print(text, " ");
    build.output.add(kOutputFolder / path.filename(), text.str(), build.sources.locate(path));
}

}  // namespace

void MapCompiler::compile(Build& build) {
    BlocksMade made;
    for (const auto& path : build.sources.list(kSourceFolder, ".tsx"))
        ship(XmlFile(build.sources, path), path, build, made);
    for (const fs::path path : build.sources.list(kSourceFolder, ".tmx")) {
        const XmlFile map(build.sources, path);
        checkTiles(map, build.sources);
        if (path.stem() != kBackdrop) checkPage(map, path.stem() == kFirstPage, build.names);
        ship(map, path, build, made);
    }
}

}  // namespace pack
