#pragma once

/// Between a layer's look and the node that shows it. Most are tile sprites; sea animals, portals and dig blocks are
/// not.

#include "board_view/cell/TileLook.h"

namespace engine {
class Node;
}

/// Null for an empty look. The node is to be placed at the cell's centre.
engine::Node* createLayerNode(ItemSpriteType layer, const TileLook& look);

/// What a node that was made for `made` shows by now, having changed colour or lost levels since.
TileLook lookShownBy(const engine::Node& node, const TileLook& made);
