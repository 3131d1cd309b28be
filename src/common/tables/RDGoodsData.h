#pragma once

#include <vector>

#include "common/tables/Goods.h"
#include "common/tables/RunDataManager.h"

namespace zun {

/// Every amount of an item that some other table hands out.
class RDGoodsData : public RDDelegate {
public:
    static constexpr Index kIndex = Index::Goods;

    void init() override;

    const Goods* getGoodsByIndex(int index) const;

private:
    std::vector<Goods> goods_;
};

}  // namespace zun
