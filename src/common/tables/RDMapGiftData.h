#pragma once

#include <vector>

#include "common/tables/Goods.h"
#include "common/tables/RunDataManager.h"

namespace zun {

/// A chest on the map, which the player must reach in time.
struct MapGift {
    int openLevel = 0;   ///< It appears when the player gets this far.
    int standLevel = 0;  ///< The level button that carries it.
    int lifetimeSeconds = 0;
    std::vector<Goods> rewards;
};

/// The map's gifts, in row order.
class RDMapGiftData : public RDDelegate {
public:
    static constexpr Index kIndex = Index::MapGifts;

    void init() override;

    const std::vector<MapGift>& getMapGiftList() const { return gifts_; }
    /// Those that open at this level or before.
    std::vector<MapGift> getMapGiftListByLessOpenLevel(int level) const;
    std::vector<MapGift> getMapGiftListByEqualOpenLevel(int level) const;
    bool hasMapGiftListByEqualStandLevel(int level) const { return getMapGiftByEqualStandLevel(level) != nullptr; }
    const MapGift* getMapGiftByEqualStandLevel(int level) const;

private:
    std::vector<MapGift> gifts_;
};

}  // namespace zun
