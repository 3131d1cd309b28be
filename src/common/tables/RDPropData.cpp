/*
 * Reads two booster tables into one `Prop` type and files each booster under the modes it names.
 * Both `init` methods let `readSharedColumns` take the leading columns, then read their own from
 * the same row and end in `addToItsModes`.
 */
#include "common/tables/RDPropData.h"

#include "common/Tools.h"
#include "common/tables/EditorRow.h"
#include "common/tables/Lookup.h"

namespace zun {

const std::vector<Prop>* PropTable::getPropsByMode(std::string_view modeName) const {
    return findValue(propsByMode_, modeName);
}

const Prop* PropTable::getProp(std::string_view modeName, PropId id) const {
    const std::vector<Prop>* props = getPropsByMode(modeName);
    return props ? findRow(*props, &Prop::propId, id) : nullptr;
}

// The row comes by reference so that its cursor is left on the first column past the shared ones.
Prop PropTable::readSharedColumns(EditorRow& row) {
    Prop prop;
    prop.name = row.text();
    prop.price = row.number();
    prop.icon = row.animation();
    prop.useAnimation = row.animation();
    prop.description = row.text();
    prop.shopIcon = row.animation();
    prop.modes = row.text();
    prop.sortOrder = row.number();
    prop.shopBanner = row.animation();
    prop.propId = row.number<PropId>();
    prop.stockId = row.number<ItemType>();
    return prop;
}

void PropTable::addToItsModes(const Prop& prop) {
    // With modes "a;b" the booster is copied into two lists, so it must be complete before this
    // call.
    for (const std::string& mode : Tools::split(prop.modes, ";")) propsByMode_[mode].push_back(prop);
}

void RDPropData::init() {
    for (EditorRow row : rowsOf(EditorTable::Props)) {
        Prop prop = readSharedColumns(row);
        prop.useParticles = row.text();
        prop.lockIcon = row.animation();
        prop.unlockLevel = row.number();
        prop.priceOfThree = row.number();
        addToItsModes(prop);
    }
}

void RDPrevPropData::init() {
    for (EditorRow row : rowsOf(EditorTable::PrevProps)) {
        Prop prop = readSharedColumns(row);
        prop.lockIcon = row.animation();
        addToItsModes(prop);
    }
}

}  // namespace zun
