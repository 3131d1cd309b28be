/*
 * Turns a map file into a TmxMap, or into nothing plus one report to MissingAssets. A Reader
 * checks the map's header, then reads the tile sets, then walks the layers; a step that fails
 * stores its reason through fail() and ends the reading by returning false. That order matters:
 * tiles and objects are checked against the tile sets already in map_, and objects are placed by
 * the map's height. Groups leave no layer of their own, as what they set is folded into the layers
 * inside them.
 */
#include "engine/tmx/TmxReader.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <pugixml.hpp>

#include "engine/base/MissingAssets.h"
#include "engine/io/FileSystem.h"
#include "engine/io/Files.h"
#include "engine/io/TextValue.h"
#include "engine/tmx/TmxTextures.h"
#include "engine/tmx/TmxTileData.h"

namespace engine {
namespace {

using Element = pugi::xml_node;

// A map of 1024 x 1024 tiles just passes. The same limit caps the number of columns worked out for
// a tile sheet.
constexpr std::int64_t kMaxTilesPerLayer = 1 << 20;
constexpr int kMaxGroupDepth = 16;

constexpr std::uint32_t kFlippedXBit = 1u << 31;
constexpr std::uint32_t kFlippedYBit = 1u << 30;
constexpr std::uint32_t kFlippedDiagonallyBit = 1u << 29;
// Bit 28 belongs neither to the id nor to a flag, so it is dropped.
constexpr std::uint32_t kTileIdBits = (1u << 28) - 1;

// Splits a raw number into id and flags: 0x80000005 is tile 5, flipped in x.
TmxTile tileFrom(std::uint32_t number) {
    return {number & kTileIdBits, (number & kFlippedXBit) != 0, (number & kFlippedYBit) != 0,
            (number & kFlippedDiagonallyBit) != 0};
}

// A missing element or attribute gives an empty text, so lookups can be chained without checks.
// The view points into the document and is valid only while that lives.
std::string_view text(Element element, const char* attribute) {
    return element.attribute(attribute).value();
}

// Text that isn't a finite number counts as missing, so an attribute can't bring NaN or infinity
// into the map.
float number(Element element, const char* attribute, float fallback = 0) {
    const auto value = parseNumber<float>(text(element, attribute));
    return value && std::isfinite(*value) ? *value : fallback;
}

/// The editor's y runs down.
Vec2 offsetOf(Element element, const char* x, const char* y) {
    return {number(element, x), -number(element, y)};
}

// Without a source the path stays empty, instead of becoming the bare folder; sheetWidth relies on
// that.
TmxImage imageOf(Element owner, const std::string& folder) {
    const Element image = owner.child("image");
    const std::string source(text(image, "source"));
    const auto keyColour = keyColourFrom(text(image, "trans"));
    return {source.empty() ? source : normalPath(folder + source),
            keyColour ? std::optional(Color::fromRgb(*keyColour)) : std::nullopt};
}

/// The width that the file gives, or else that of the picture itself; 0 if neither can be had.
float sheetWidth(Element image, const TmxImage& sheet) {
    if (const float written = number(image, "width"); written > 0) return written;
    const Texture* texture = sheet.path.empty() ? nullptr : textureOf(sheet);
    return texture ? static_cast<float>(texture->getPixelsWide()) : 0;
}

TmxProperties propertiesOf(Element owner) {
    TmxProperties properties;
    for (const Element property : owner.child("properties").children("property")) {
        // A value of several lines is the element's text.
        properties.emplace(text(property, "name"), property.attribute("value").as_string(property.child_value()));
    }
    return properties;
}

// `folder` is that of the file which holds `element`; for a tile set in a file of its own, that
// need not be the map's. firstId is left to readTileSet, as only the map's element gives it.
TmxTileSet tileSetFrom(Element element, const std::string& folder) {
    TmxTileSet set{.offset = offsetOf(element.child("tileoffset"), "x", "y"),
                   .sheet = imageOf(element, folder),
                   .tileSize = {number(element, "tilewidth"), number(element, "tileheight")},
                   .tileCount = element.attribute("tilecount").as_uint(kTileIdBits),
                   .columns = element.attribute("columns").as_uint(),
                   .margin = number(element, "margin"),
                   .spacing = number(element, "spacing")};
    if (set.columns == 0) {
        // Older versions of the editor leave the count to be worked out.
        const float room = sheetWidth(element.child("image"), set.sheet) - set.margin + set.spacing;
        // The last column has no spacing after it, so one spacing was added to the room. A sheet
        // 272 wide with margin 1, spacing 2 and tiles of 32 gives 273 / 34, which is 8 columns.
        const float fitting = room / (set.tileSize.width + set.spacing);
        // A tile width of 0 without spacing makes this infinite or NaN, which fails the test too.
        // The cast thus sees only values that fit, and otherwise columns stays 0.
        if (fitting >= 1 && fitting <= kMaxTilesPerLayer) set.columns = static_cast<std::uint32_t>(fitting);
    }
    for (const Element tile : element.children("tile")) {
        // Tiles with an image of their own are kept by their id within the set, not by their
        // number in the map.
        if (tile.child("image")) set.pictures[tile.attribute("id").as_uint()] = imageOf(tile, folder);
    }
    return set;
}

class Reader {
public:
    explicit Reader(const std::string& path) : path_(path), folder_(folderOf(path)) {}

    // Success moves map_ out, so a Reader is good for one call.
    std::optional<TmxMap> read() {
        pugi::xml_document document;
        if (load(document, path_) && readMap(document.child("map"))) return std::move(map_);
        MissingAssets::instance().report(path_, problem_);
        return std::nullopt;
    }

private:
    // Returns false so that a caller can store the reason and give up in one expression.
    bool fail(std::string problem) {
        problem_ = std::move(problem);
        return false;
    }

    // The report names the map already, so only a tile set's path is put before the problem. The
    // parser copies the buffer, so `bytes` may go on return, but nodes last only as long as
    // `document`.
    bool load(pugi::xml_document& document, const std::string& path) {
        const std::string subject = path == path_ ? "" : "tile set " + path + ": ";
        const auto bytes = FileSystem::instance().read(path);
        if (!bytes) return fail(subject + "not found");
        const auto result = document.load_buffer(bytes->data(), bytes->size());
        return result || fail(fmt::format("{}at byte {}: {}", subject, result.offset, result.description()));
    }

    bool readMap(Element element) {
        if (text(element, "orientation") != "orthogonal" || element.attribute("infinite").as_bool()) {
            return fail("not an orthogonal map of fixed size");
        }
        map_.columns = element.attribute("width").as_int();
        map_.rows = element.attribute("height").as_int();
        map_.tileSize = {number(element, "tilewidth"), number(element, "tileheight")};
        map_.properties = propertiesOf(element);
        // Widened before multiplying, since 65536 x 65536 would overflow an int. Once this has
        // passed, readTiles can multiply the two as int.
        if (map_.columns < 1 || map_.rows < 1 || std::int64_t{map_.columns} * map_.rows > kMaxTilesPerLayer ||
            map_.tileSize.width < 1 || map_.tileSize.height < 1) {
            return fail("the map's size is out of range");
        }

        for (const Element tileSet : element.children("tileset")) {
            if (!readTileSet(tileSet)) return false;
        }
        return readLayers(element, TmxLayer{}, 0);
    }

    // The tiles come from the named file if there is one, but the first id is taken from the map's
    // element in both cases.
    bool readTileSet(Element element) {
        if (const std::string source(text(element, "source")); !source.empty()) {
            const std::string path = normalPath(folder_ + source);
            pugi::xml_document document;
            if (!load(document, path)) return false;
            map_.tileSets.push_back(tileSetFrom(document.child("tileset"), folderOf(path)));
        } else {
            map_.tileSets.push_back(tileSetFrom(element, folder_));
        }
        // Number 0 means no tile, so no set may start below 1.
        map_.tileSets.back().firstId = std::max(element.attribute("firstgid").as_uint(), 1u);
        return true;
    }

    // Offsets add up, opacities multiply and a hidden group hides what is in it: a layer of
    // opacity 0.5 in a group of 0.5 gets 0.25. Properties are the element's own and aren't
    // inherited. Children that aren't layers, such as the tile sets, come through here as well,
    // and readLayer passes over them.
    bool readLayers(Element parent, const TmxLayer& group, int depth) {
        // Bounds the recursion through readLayer. The map itself has depth 0, so 16 nested groups
        // pass and a 17th fails.
        if (depth > kMaxGroupDepth) return fail("groups are nested too deeply");
        for (const Element element : parent.children()) {
            TmxLayer layer{.name = std::string(text(element, "name")),
                           .offset = group.offset + offsetOf(element, "offsetx", "offsety"),
                           .opacity = group.opacity * std::clamp(number(element, "opacity", 1), 0.0f, 1.0f),
                           .visible = group.visible && element.attribute("visible").as_bool(true),
                           .properties = propertiesOf(element)};
            if (!readLayer(element, std::move(layer), depth)) return false;
        }
        return true;
    }

    bool readLayer(Element element, TmxLayer layer, int depth) {
        const std::string_view tag = element.name();
        if (tag == "group") return readLayers(element, layer, depth + 1);

        if (tag == "layer") {
            if (!readTiles(element.child("data"), layer)) return false;
        } else if (tag == "objectgroup") {
            if (!readObjects(element, layer)) return false;
        } else if (tag == "imagelayer") {
            layer.kind = TmxLayer::Kind::Image;
            layer.image = imageOf(element, folder_);
        } else {
            return true;
        }
        // Layers from all groups end up in one flat list, in the order of the document.
        map_.layers.push_back(std::move(layer));
        return true;
    }

    // Tiles come either as child elements or as encoded text. Elements go without an encoding, for
    // which decodeTileData gives nothing. It gives either nothing or the full count, so a mixture
    // of both comes out too long and fails below.
    bool readTiles(Element data, TmxLayer& layer) {
        const auto count = static_cast<std::size_t>(map_.columns * map_.rows);
        for (const Element tile : data.children("tile"))
            layer.tiles.push_back(tileFrom(tile.attribute("gid").as_uint()));
        if (const auto numbers =
                decodeTileData(data.child_value(), text(data, "encoding"), text(data, "compression"), count)) {
            std::ranges::transform(*numbers, std::back_inserter(layer.tiles), tileFrom);
        }
        if (layer.tiles.size() != count)
            return fail(fmt::format("the tiles of layer \"{}\" can't be read", layer.name));
        // Stops at the first tile that no set holds; checkTile has stored the reason by then.
        return std::ranges::all_of(layer.tiles, [this](TmxTile tile) { return checkTile(tile); });
    }

    bool readObjects(Element group, TmxLayer& layer) {
        layer.kind = TmxLayer::Kind::Objects;
        layer.drawsTopDown = text(group, "draworder") != "index";
        for (const Element element : group.children("object")) {
            layer.objects.push_back(objectFrom(element, layer.offset));
            if (!checkTile(layer.objects.back().tile)) return false;
        }
        return true;
    }

    TmxObject objectFrom(Element element, Vec2 layerOffset) const {
        const TmxTile tile = tileFrom(element.attribute("gid").as_uint());
        const Size size{number(element, "width"), number(element, "height")};
        // The editor places a tile object by its lower left corner, and any other by its top left.
        Vec2 corner = offsetOf(element, "x", "y") + layerOffset;
        // Turns y to count from the bottom of the map. In a map 320 high, a plain object at y 64
        // with height 32 gets its lower edge at 320 - 64 - 32 = 224, and a tile object at 320 - 64
        // = 256.
        corner.y += map_.size().height - (tile.id == 0 ? size.height : 0);

        // The type may be written as `class` instead; `type` wins if both are there.
        return {.name = std::string(text(element, "name")),
                .type = element.attribute("type").as_string(element.attribute("class").value()),
                .bounds = Rect::at(corner, size),
                .rotation = number(element, "rotation"),
                .visible = element.attribute("visible").as_bool(true),
                .tile = tile,
                .properties = propertiesOf(element)};
    }

    // Tile 0 stands for an empty cell, or for an object without a tile, and passes.
    bool checkTile(TmxTile tile) {
        return tile.id == 0 || map_.pictureOf(tile) || fail(fmt::format("tile {} is in no tile set", tile.id));
    }

    std::string path_;
    std::string folder_;
    TmxMap map_;
    std::string problem_;
};

}  // namespace

std::optional<TmxMap> readTmx(const std::string& path) {
    return Reader(path).read();
}

// Gives the digits as one number, so "ff00ff" and "#ff00ff" both become 0xff00ff.
std::optional<std::uint32_t> keyColourFrom(std::string_view trans) {
    constexpr std::size_t kDigits = 6;
    constexpr int kHexadecimal = 16;
    if (trans.starts_with('#')) trans.remove_prefix(1);
    if (trans.size() != kDigits) return std::nullopt;

    std::uint32_t rgb = 0;
    const char* end = trans.data() + trans.size();
    const auto result = std::from_chars(trans.data(), end, rgb, kHexadecimal);
    // The conversion stops without an error at the first character that isn't a digit, so "12345g"
    // is caught only by checking that the end was reached.
    return result.ec == std::errc() && result.ptr == end ? std::optional(rgb) : std::nullopt;
}

}  // namespace engine
