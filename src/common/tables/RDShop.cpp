/*
 * Loads the shop's packs into two maps under the same pay id, one for the offer and one for the
 * goods in it.
 */
#include "common/tables/RDShop.h"

#include "common/tables/EditorRow.h"
#include "common/tables/Lookup.h"

namespace zun {

void RDShop::init() {
    for (EditorRow row : rowsOf(EditorTable::Shop)) {
        const ShopItem item{.price = row.text(),
                            .icon = row.animation(),
                            .sortOrder = row.number(),
                            .amount = row.number(),
                            .payId = row.number<PayType>(),
                            .secondPrice = row.text(),
                            .text = row.text()};
        items_[item.payId] = item;
        // A pack without links still gets an entry, so its list is empty, and null means an
        // unknown pay id.
        goods_[item.payId] = row.linkedGoods();
    }
}

const ShopItem* RDShop::getItemById(PayType payId) const {
    return findValue(items_, payId);
}

const std::vector<Goods>* RDShop::getGoodsList(PayType payId) const {
    return findValue(goods_, payId);
}

}  // namespace zun
