#pragma once

#include <string>
#include <vector>

#include "common/tables/Goods.h"
#include "common/tables/RunDataManager.h"

namespace zun {

struct Item;

using Sign = Goods;

struct SignReward {
    const Item* item = nullptr;  ///< Null if the item table lacks it.
    int count = 0;
};

/// Without those that the item table lacks.
std::vector<Goods> goodsOf(const std::vector<SignReward>& rewards);

/// The rewards of the seven-day sign-in. Days count from 0 here; any other day has no rewards.
class RD7sign : public RDDelegate {
public:
    static constexpr Index kIndex = Index::SignIn;
    static constexpr int kDays = 7;

    void init() override;

    std::vector<Sign> getRewardByday(int day) const;
    std::vector<SignReward> getRewardItemByday(int day) const;

private:
    /// Each day's rows of the goods table, joined by ";".
    std::vector<std::string> days_;
};

}  // namespace zun
