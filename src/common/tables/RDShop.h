#pragma once

#include <map>
#include <string>
#include <vector>

#include "common/tables/Goods.h"
#include "common/tables/RunDataManager.h"
#include "component/animation/AnimationID.h"
#include "host/PayType.h"

namespace zun {

/// Something that the store sells for money.
struct ShopItem {
    std::string price;  ///< In dollars, as "1.99". Shown until the store's local price is known.
    cc::AnimationID icon;
    int sortOrder = 0;  ///< The designer's note: the shop lists packs by pay id.
    int amount = 0;     ///< The gems in it.
    PayType payId{};
    std::string secondPrice;  ///< What a bundle's goods would cost apart.
    std::string text;
};

/// The packs of the gem shop, and what is in them.
class RDShop : public RDDelegate {
public:
    static constexpr Index kIndex = Index::Shop;

    void init() override;

    const std::map<PayType, ShopItem>& items() const { return items_; }
    const ShopItem* getItemById(PayType payId) const;
    const std::vector<Goods>* getGoodsList(PayType payId) const;

private:
    std::map<PayType, ShopItem> items_;
    std::map<PayType, std::vector<Goods>> goods_;
};

}  // namespace zun
