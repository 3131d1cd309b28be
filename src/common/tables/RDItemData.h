#pragma once

#include <string>
#include <vector>

#include "common/ItemType.h"
#include "common/tables/RunDataManager.h"
#include "component/animation/AnimationID.h"

namespace zun {

struct Item {
    ItemType id = ItemType::Gems;
    cc::AnimationID icon;
    std::string description;
    std::string name;
    std::string trailParticles;    ///< The group that follows the item as it flies to the player.
    std::string arrivalParticles;  ///< The group that bursts where it lands.
};

/// How each thing that a player can be given looks.
class RDItemData : public RDDelegate {
public:
    static constexpr Index kIndex = Index::Items;

    void init() override;

    const Item* getItemById(ItemType id) const;

private:
    std::vector<Item> items_;
};

}  // namespace zun
