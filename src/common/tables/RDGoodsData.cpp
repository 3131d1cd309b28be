/*
 * Copies the goods table in row order, since the look-up takes a row's position, not an item id.
 */
#include "common/tables/RDGoodsData.h"

#include "common/tables/EditorRow.h"
#include "component/editorData/ValuePool.h"

namespace zun {

void RDGoodsData::init() {
    for (EditorRow row : rowsOf(EditorTable::Goods)) goods_.push_back(row.goods());
}

const Goods* RDGoodsData::getGoodsByIndex(int index) const {
    return cc::entryAt(goods_, index);
}

}  // namespace zun
