/*
 * Maps each level id to its tutorial row; where a level has several rows, the last one wins.
 */
#include "common/tables/RDTeachData.h"

#include <cstdint>

#include "common/tables/EditorRow.h"
#include "common/tables/Lookup.h"

namespace zun {

void RDTeachData::init() {
    for (EditorRow row : rowsOf(EditorTable::Teach)) {
        // The cast to sixteen bits wraps values outside 0..65535: a cell of 65537 becomes level 1.
        const Teach teach{.levelId = row.number<std::uint16_t>(),
                          .teachIndex = row.number<std::uint16_t>(),
                          .kind = row.number<Teach::Kind>(),
                          .remark = row.text()};
        teachByLevel_[teach.levelId] = teach;
    }
}

const Teach* RDTeachData::getTeachData(int levelId) const {
    return findValue(teachByLevel_, levelId);
}

}  // namespace zun
