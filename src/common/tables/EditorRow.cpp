/*
 * Turns the untyped cells of `cc::EditorDataManager` into typed values through a cursor,
 * `column_`, that moves one to the right with each cell read. Callers must therefore read the
 * columns in table order, and a second pass needs a fresh row.
 */
#include "common/tables/EditorRow.h"

#include "component/editorData/EditorDataManager.h"

namespace zun {
namespace {

const cc::GameTables& tables() {
    return cc::EditorDataManager::instance();
}

}  // namespace

int EditorRow::integer() {
    return tables().getValue(table_, record_, column_++);
}

std::string EditorRow::text() {
    return tables().getString(table_, record_, column_++);
}

cc::AnimationID EditorRow::animation() {
    const std::vector<int>& pair = tables().getVector(table_, record_, column_++);
    // The cursor has already moved on, so a malformed pair does not shift the cells after it.
    if (pair.size() != 2) return {.classId = -1, .actionId = -1};
    return {.classId = pair[0], .actionId = pair[1]};
}

Goods EditorRow::goods() {
    return {.id = number<ItemType>(), .count = number()};
}

std::vector<Goods> EditorRow::linkedGoods() const {
    std::vector<Goods> goods;
    for (int link = 0; link < tables().getLinkDataCount(table_, record_); ++link) {
        const auto table = static_cast<EditorTable>(tables().getLinkDataType(table_, record_, link));
        // Each linked record gets its own row starting at column 0, where the item and count must
        // stand.
        goods.push_back(EditorRow(table, tables().getLinkDataIndex(table_, record_, link)).goods());
    }
    return goods;
}

std::vector<EditorRow> rowsOf(EditorTable table) {
    std::vector<EditorRow> rows;
    for (int record = 0; record < tables().getDataCountByType(static_cast<int>(table)); ++record) {
        rows.emplace_back(table, record);
    }
    return rows;
}

}  // namespace zun
