#pragma once

#include <algorithm>

namespace zun {

/// The value under a key of a map; null if there is none.
template <class Map, class Key>
const typename Map::mapped_type* findValue(const Map& map, const Key& key) {
    const auto found = map.find(key);
    return found == map.end() ? nullptr : &found->second;
}

/// The first row with that value in a field; null if there is none.
template <class Rows, class Row, class Value>
const Row* findRow(const Rows& rows, Value Row::*field, const Value& value) {
    const auto found = std::find_if(rows.begin(), rows.end(), [&](const Row& row) { return row.*field == value; });
    return found == rows.end() ? nullptr : &*found;
}

}  // namespace zun
