#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

/// A map from the Tiled editor, as plain data. Lengths are pixels with y up; paths are relative to the content root.
namespace engine {

/// Custom properties, every type as its text.
using TmxProperties = std::map<std::string, std::string, std::less<>>;

/// A use of a tile: which one, and how it is mirrored. The diagonal flip comes before the other two.
struct TmxTile {
    std::uint32_t id = 0;  ///< Counted through all the map's tile sets from 1; 0 is no tile.
    bool flippedX = false;
    bool flippedY = false;
    bool flippedDiagonally = false;

    bool operator==(const TmxTile&) const = default;
};

/// A picture file, and the colour that the editor was told to show as clear in it, if any.
struct TmxImage {
    std::string path;
    std::optional<Color> keyColour;
};

struct TmxPicture {
    TmxImage image;
    /// The part of it to show, measured from the top left; nothing for all of it.
    std::optional<Rect> region;
    Vec2 offset;
};

/// Tiles cut from one sheet, or a collection of separate pictures.
struct TmxTileSet {
    std::uint32_t firstId = 1;
    Vec2 offset;

    TmxImage sheet;
    Size tileSize;
    std::uint32_t tileCount = 0;
    std::uint32_t columns = 0;
    float margin = 0;
    float spacing = 0;

    /// By the tile's number within the set.
    std::map<std::uint32_t, TmxImage> pictures;
};

struct TmxObject {
    std::string name;
    std::string type;
    /// On the map, with the layer's offset applied and before any rotation. A point has no size.
    Rect bounds;
    /// Clockwise, about the top left corner; about the lower left for a tile object.
    float rotation = 0;
    bool visible = true;
    TmxTile tile;
    TmxProperties properties;

    /// Empty if there is no such property.
    std::string property(std::string_view key) const;
};

struct TmxLayer {
    enum class Kind { Tiles, Image, Objects };

    Kind kind = Kind::Tiles;
    std::string name;
    // These three include what the layer inherits from the groups that it is in.
    Vec2 offset;
    float opacity = 1;
    bool visible = true;
    TmxProperties properties;

    /// Row by row, from the top.
    std::vector<TmxTile> tiles;
    /// Its top left corner is at the map's, plus the offset.
    TmxImage image;
    /// In file order.
    std::vector<TmxObject> objects;
    /// Whether tile objects are drawn from the highest on the map to the lowest, and not in file order.
    bool drawsTopDown = false;
};

struct TmxMap {
    int columns = 0;
    int rows = 0;
    Size tileSize;
    TmxProperties properties;
    std::vector<TmxTileSet> tileSets;
    /// In draw order, with groups flattened.
    std::vector<TmxLayer> layers;

    Size size() const;
    /// The objects of a group; none if there is no such group.
    const std::vector<TmxObject>& objects(std::string_view group) const;
    /// The first of that name, or null.
    const TmxObject* findObject(std::string_view group, std::string_view name) const;
    /// Nothing for an id that no tile set has.
    std::optional<TmxPicture> pictureOf(TmxTile tile) const;
};

}  // namespace engine
