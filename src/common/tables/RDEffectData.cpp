/*
 * Loads the effect rows into a map keyed by name, from which the look-up hands out pointers.
 */
#include "common/tables/RDEffectData.h"

#include "common/tables/EditorRow.h"
#include "common/tables/Lookup.h"

namespace zun {

void RDEffectData::init() {
    for (EditorRow row : rowsOf(EditorTable::Effects)) {
        const Effect effect{
            .name = row.text(), .animation = row.animation(), .description = row.text(), .remark = row.text()};
        // A repeated name overwrites the earlier row.
        effects_[effect.name] = effect;
    }
}

const Effect* RDEffectData::getEffectByName(std::string_view name) const {
    return findValue(effects_, name);
}

}  // namespace zun
