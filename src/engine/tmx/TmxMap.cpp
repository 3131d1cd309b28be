/*
 * Answers lookups in a parsed map: objects by group and name, and the picture for a tile id. For a
 * picture, the set that owns the id is found first, and the id's number within that set then
 * selects a picture or a part of the sheet. What isn't found comes back empty or null. Objects are
 * returned by reference or pointer into the map, so they last only as long as its lists are
 * unchanged.
 */
#include "engine/tmx/TmxMap.h"

#include <algorithm>

namespace engine {
namespace {

std::optional<TmxPicture> pictureIn(const TmxTileSet& set, std::uint32_t index) {
    if (const auto own = set.pictures.find(index); own != set.pictures.end()) {
        return TmxPicture{own->second, std::nullopt, set.offset};
    }
    // Also keeps the divisions below from dividing by 0.
    if (set.sheet.path.empty() || set.columns == 0 || index >= set.tileCount) return std::nullopt;

    const Vec2 cell(index % set.columns, index / set.columns);
    // With 4 columns, tiles of 16, spacing 2 and margin 1, index 6 is cell (2, 1), at (37, 19).
    const Vec2 corner = cell * (set.tileSize.toVec2() + set.spacing) + set.margin;
    return TmxPicture{set.sheet, Rect::at(corner, set.tileSize), set.offset};
}

}  // namespace

std::string TmxObject::property(std::string_view key) const {
    const auto found = properties.find(key);
    return found == properties.end() ? std::string() : found->second;
}

Size TmxMap::size() const {
    return {static_cast<float>(columns) * tileSize.width, static_cast<float>(rows) * tileSize.height};
}

const std::vector<TmxObject>& TmxMap::objects(std::string_view group) const {
    // Static, because a reference to it is returned.
    static const std::vector<TmxObject> kNone;
    const auto found = std::ranges::find_if(
        layers, [&](const TmxLayer& layer) { return layer.kind == TmxLayer::Kind::Objects && layer.name == group; });
    return found == layers.end() ? kNone : found->objects;
}

const TmxObject* TmxMap::findObject(std::string_view group, std::string_view name) const {
    const auto& candidates = objects(group);
    const auto found = std::ranges::find(candidates, name, &TmxObject::name);
    return found == candidates.end() ? nullptr : &*found;
}

std::optional<TmxPicture> TmxMap::pictureOf(TmxTile tile) const {
    const TmxTileSet* owner = nullptr;
    for (const auto& set : tileSets) {
        // The owner has the highest first id that isn't above the tile's, in whatever order the
        // sets come. With sets from 1 and 101, id 105 is number 4 of the second.
        if (set.firstId <= tile.id && (!owner || set.firstId > owner->firstId)) owner = &set;
    }
    return owner ? pictureIn(*owner, tile.id - owner->firstId) : std::nullopt;
}

}  // namespace engine
