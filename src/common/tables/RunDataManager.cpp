/*
 * Creates one empty table of each type, keyed by its `kIndex`, and later fills them all in one
 * pass.
 */
#include "common/tables/RunDataManager.h"

#include "common/tables/RD7sign.h"
#include "common/tables/RDDialogData.h"
#include "common/tables/RDEffectData.h"
#include "common/tables/RDGamePlayConfig.h"
#include "common/tables/RDGoodsData.h"
#include "common/tables/RDItemData.h"
#include "common/tables/RDMapData.h"
#include "common/tables/RDMapGiftData.h"
#include "common/tables/RDPropData.h"
#include "common/tables/RDRewardData.h"
#include "common/tables/RDShop.h"
#include "common/tables/RDTeachData.h"

namespace zun {

template <class... Tables>
void RunDataManager::create() {
    (tables_.emplace(Tables::kIndex, std::make_unique<Tables>()), ...);
}

RunDataManager::RunDataManager() {
    // A table type must be listed here, or `getData` throws for its index.
    create<RDMapData, RDPropData, RDGamePlayConfig, RDEffectData, RDPrevPropData, RDItemData, RDDialogData, RD7sign,
           RDTeachData, RDShop, RDGoodsData, RDRewardData, RDMapGiftData>();
}

void RunDataManager::initDatas() {
    // The map runs in `Index` order, so `RD7sign` is filled before `RDGoodsData`; no `init` may
    // read a table with a higher index.
    for (const auto& [index, table] : tables_) table->init();
}

}  // namespace zun
