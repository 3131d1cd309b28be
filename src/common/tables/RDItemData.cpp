/*
 * Loads the item rows into a vector and searches it from the front for an id.
 */
#include "common/tables/RDItemData.h"

#include "common/tables/EditorRow.h"
#include "common/tables/Lookup.h"

namespace zun {

void RDItemData::init() {
    for (EditorRow row : rowsOf(EditorTable::Items)) {
        items_.push_back({.id = row.number<ItemType>(),
                          .icon = row.animation(),
                          .description = row.text(),
                          .name = row.text(),
                          .trailParticles = row.text(),
                          .arrivalParticles = row.text()});
    }
}

const Item* RDItemData::getItemById(ItemType id) const {
    // The id is compared, not used as a position, so rows may stand in any order.
    return findRow(items_, &Item::id, id);
}

}  // namespace zun
