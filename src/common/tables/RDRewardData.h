#pragma once

#include <vector>

#include "common/tables/Goods.h"
#include "common/tables/RunDataManager.h"

namespace zun {

/// Lists of goods by id. No editor table feeds it yet, so it is empty.
class RDRewardData : public RDDelegate {
public:
    static constexpr Index kIndex = Index::Rewards;

    void init() override {}

    const std::vector<Goods>* getGoodsList(int /*id*/) const { return nullptr; }
};

}  // namespace zun
