#pragma once

#include <string>

#include "common/tables/Goods.h"
#include "engine/base/Geometry.h"

namespace engine {
class Node;
}

/// How an item is shown wherever it is handed out. An item that the table lacks has no picture and no particles.
namespace itemLooks {

/// Null for an unknown item.
engine::Node* icon(ItemType id, float scale = 1);
/// The icon with its trail of sparks. Never null, so that a flight keeps its timing whatever there is to show.
engine::Node* flyingIcon(ItemType id, float scale = 1);
/// The burst where a flying icon lands.
void addArrival(ItemType id, engine::Node& parent, engine::Vec2 position, int z);

/// The count after the prefix, as in "x3"; unlimited lives are a time instead, "30 min".
std::string amountText(const zun::Goods& goods, const std::string& prefix = {});

}  // namespace itemLooks
