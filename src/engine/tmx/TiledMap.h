#pragma once

#include <string>

#include "engine/scene/Node.h"
#include "engine/tmx/TmxMap.h"

namespace engine {

/// Shows a map from the Tiled editor: its tile layers, image layers and tile objects. Each layer is a child with the
/// layer's name, and with its index as z. The node has the map's size, and is anchored at its lower left.
class TiledMap : public Node {
public:
    /// Null, and reported, if the file can't be read. A missing picture is reported and left out.
    static TiledMap* create(const std::string& path);

    explicit TiledMap(TmxMap map);

    /// Its objects are placed in this node's own space.
    const TmxMap& getMap() const { return map_; }

private:
    void addTiles(const TmxLayer& layer, Node& parent) const;
    void addImage(const TmxLayer& layer, Node& parent) const;
    void addTileObjects(const TmxLayer& layer, Node& parent) const;

    TmxMap map_;
};

}  // namespace engine
