#pragma once

#include <string>
#include <vector>

#include "common/tables/Goods.h"
#include "component/animation/AnimationID.h"

namespace zun {

/// The designer's tables, by the `id` of their files in content/tables.
enum class EditorTable {
    Effects = 2,
    Maps = 3,
    Props = 4,
    GamePlay = 5,
    PrevProps = 7,
    Items = 8,
    Goods = 9,
    SignIn = 10,
    Shop = 11,
    Teach = 12,
    MapGifts = 13,
    Treats = 14,
};

/// Reads the cells of one row from left to right. A cell that is missing, or of another kind, is 0, empty or no
/// animation. The members of a braced list are read in order, so a reader lists them as the table's columns stand:
///
///     for (EditorRow row : rowsOf(EditorTable::Maps)) maps.push_back({.id = row.number(), .name = row.text()});
class EditorRow {
public:
    EditorRow(EditorTable table, int record) : table_(static_cast<int>(table)), record_(record) {}

    template <class Number = int>
    Number number() {
        return static_cast<Number>(integer());
    }
    std::string text();
    cc::AnimationID animation();

    /// The row as goods: an item and a count.
    Goods goods();
    /// The rows that this one links to, as goods.
    std::vector<Goods> linkedGoods() const;

private:
    int integer();

    int table_;
    int record_;
    int column_ = 0;
};

std::vector<EditorRow> rowsOf(EditorTable table);

}  // namespace zun
