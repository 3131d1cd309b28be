/*
 * Keeps each sign-in day's text, such as "3;5", and resolves it anew on each call, from row
 * numbers to goods and from goods to items. The goods and item tables must be filled before the
 * first query, though not before `init`.
 */
#include "common/tables/RD7sign.h"

#include "common/Tools.h"
#include "common/tables/EditorRow.h"
#include "common/tables/RDGoodsData.h"
#include "common/tables/RDItemData.h"
#include "component/Tools.h"
#include "component/editorData/ValuePool.h"

namespace zun {

std::vector<Goods> goodsOf(const std::vector<SignReward>& rewards) {
    std::vector<Goods> goods;
    for (const SignReward& reward : rewards) {
        if (reward.item) goods.push_back({reward.item->id, reward.count});
    }
    return goods;
}

void RD7sign::init() {
    for (int day = 0; day < kDays; ++day) days_.push_back(EditorRow(EditorTable::SignIn, day).text());
}

std::vector<Sign> RD7sign::getRewardByday(int day) const {
    const std::string* rows = cc::entryAt(days_, day);
    if (!rows) return {};

    std::vector<Sign> rewards;
    for (const std::string& row : Tools::split(*rows, ";")) {
        // A number for which the goods table has no row is skipped.
        if (const Goods* goods = runData<RDGoodsData>().getGoodsByIndex(cc::Tools::toInt(row)))
            rewards.push_back(*goods);
    }
    return rewards;
}

std::vector<SignReward> RD7sign::getRewardItemByday(int day) const {
    std::vector<SignReward> rewards;
    for (const Sign& sign : getRewardByday(day)) {
        // An unknown item stays in the list with a null `item`, which `goodsOf` later filters out.
        rewards.push_back({.item = runData<RDItemData>().getItemById(sign.id), .count = sign.count});
    }
    return rewards;
}

}  // namespace zun
