/*
 * Loads the map's gifts with their linked rewards and selects them by level. The list queries
 * return copies that callers may change, while the stand-level query returns a pointer into the
 * table itself.
 */
#include "common/tables/RDMapGiftData.h"

#include "common/tables/EditorRow.h"
#include "common/tables/Lookup.h"

namespace zun {

void RDMapGiftData::init() {
    for (EditorRow row : rowsOf(EditorTable::MapGifts)) {
        gifts_.push_back({.openLevel = row.number(),
                          .standLevel = row.number(),
                          .lifetimeSeconds = row.number(),
                          .rewards = row.linkedGoods()});
    }
}

std::vector<MapGift> RDMapGiftData::getMapGiftListByLessOpenLevel(int level) const {
    std::vector<MapGift> gifts = gifts_;
    // At level 20, gifts that open at 10 and 20 stay and one that opens at 21 goes.
    std::erase_if(gifts, [level](const MapGift& gift) { return gift.openLevel > level; });
    return gifts;
}

std::vector<MapGift> RDMapGiftData::getMapGiftListByEqualOpenLevel(int level) const {
    std::vector<MapGift> gifts = gifts_;
    std::erase_if(gifts, [level](const MapGift& gift) { return gift.openLevel != level; });
    return gifts;
}

const MapGift* RDMapGiftData::getMapGiftByEqualStandLevel(int level) const {
    // If several gifts share a stand level, the first row is the one found.
    return findRow(gifts_, &MapGift::standLevel, level);
}

}  // namespace zun
