#pragma once

#include "common/ItemType.h"

namespace zun {

/// So many of an item, as `UserManager::addItem` takes them.
struct Goods {
    ItemType id = ItemType::Gems;
    int count = 0;

    bool operator==(const Goods&) const = default;
};

}  // namespace zun

/// One reward of a treat stage or a special pack.
using RewardInfo = zun::Goods;
