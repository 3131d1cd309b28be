/*
 * Keeps the chapters by row position and sums their level counts to find where one begins.
 */
#include "common/tables/RDMapData.h"

#include "common/tables/EditorRow.h"
#include "component/editorData/ValuePool.h"

namespace zun {

void RDMapData::init() {
    for (EditorRow row : rowsOf(EditorTable::Maps)) {
        maps_.push_back(
            {.id = row.number(), .name = row.text(), .levelCount = row.number(), .description = row.text()});
    }
}

const Map* RDMapData::getMapById(int index) const {
    return cc::entryAt(maps_, index);
}

int RDMapData::getLevelIdByMapId(int index) const {
    int levels = 0;
    // With counts 10, 15 and 20, index 2 gives 25; an index past the end gives the total of 45.
    for (int before = 0; before < index && getMapById(before); ++before) levels += getMapById(before)->levelCount;
    return levels;
}

}  // namespace zun
