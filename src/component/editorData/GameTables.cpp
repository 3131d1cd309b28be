/*
 * Turns a binary table file into records whose cells are 16-bit indexes into pools of distinct
 * values, and answers lookups against them. Loading reads the table definitions first, then the
 * records, whose layout those definitions dictate, and checks the links last. A lookup goes from
 * table to record to cell, then to the pool that the field's kind selects, so `readCell` and
 * `getData` must agree on the pool for a kind.
 */
#include "component/editorData/GameTables.h"

#include <utility>

#include "component/editorData/InputStream.h"

namespace cc {
namespace {

using Kind = BaseDataElementType;

// The empty value is static, so the getters can return it by reference when the cell is missing or
// of another kind.
template <class T>
const T& valueOrEmpty(const GameTables::Data& data) {
    static const T kEmpty{};
    const auto* value = std::get_if<const T*>(&data);
    return value ? **value : kEmpty;
}

Kind readField(InputStream& in) {
    const auto kind = static_cast<Kind>(in.ReadJInt16());
    in.ReadJInt16();  // reserved
    return kind;
}

}  // namespace

void GameTables::initGameDataWithFile(const std::string& path) {
    // Parsing into a separate object keeps half-read tables out of this one. The pools move along
    // with the tables, since a cell means nothing without the pool that numbered it. References
    // into the old pools do not survive a reload.
    GameTables loaded;
    const bool isSound = readRecordFile(path, [&loaded](InputStream& in) { loaded.read(in); });
    *this = isSound ? std::move(loaded) : GameTables();
}

void GameTables::read(InputStream& in) {
    tables_ = in.ReadList([&in] {
        return GameDataType{.name = in.ReadStringUTF8(), .fields = in.ReadList([&in] { return readField(in); })};
    });
    in.ReadJInt16();  // reserved
    for (auto& table : tables_) table.records = in.ReadList([&] { return readRecord(in, table); });
    // Runs last because a link may point to a table that comes later in the file.
    if (!linksAreSound()) in.fail();
}

GameTables::Record GameTables::readRecord(InputStream& in, const GameDataType& table) {
    Record record;
    record.links = in.ReadList([&in] {
        // Braces evaluate from left to right, so the four reads follow the order of the bytes.
        return Link{in.ReadJInt16(), in.ReadJInt16(), in.ReadJInt16(), in.ReadJInt16()};
    });
    if (in.ReadJInt16() != std::ssize(table.fields)) in.fail();
    for (const auto kind : table.fields) {
        const auto index = readCell(in, kind);
        // A cell holds 0 to 65535. Index 65536 would be cut to 0 and show the pool's first value
        // instead, so the load fails.
        if (!std::in_range<std::uint16_t>(index)) in.fail();
        record.cells.push_back(static_cast<std::uint16_t>(index));
    }
    return record;
}

std::size_t GameTables::readCell(InputStream& in, Kind kind) {
    switch (kind) {
        case Kind::String: return strings_.intern(in.ReadStringUTF8());
        case Kind::Int32: return integers_.intern(in.ReadJInt32());
        case Kind::Animation:
        case Kind::Pair: return pairs_.intern({in.ReadJInt16(), in.ReadJInt16()});
        case Kind::Int16:
        case Kind::Action:
        case Kind::Tutorial: return integers_.intern(in.ReadJInt16());
    }
    // An unknown kind still yields a cell, which keeps cells and fields in step.
    return 0;
}

bool GameTables::linksAreSound() const {
    for (const auto& table : tables_) {
        for (const auto& record : table.records) {
            for (const auto& link : record.links) {
                if (!findRecord(link.type, link.index)) return false;
            }
        }
    }
    return true;
}

int GameTables::getDataCountByType(int type) const {
    const auto* table = entryAt(tables_, type);
    return table ? static_cast<int>(table->records.size()) : 0;
}

int GameTables::getElementCountByType(int type) const {
    const auto* first = findRecord(type, 0);
    return first ? static_cast<int>(first->cells.size()) : 0;
}

GameTables::Data GameTables::getData(int type, int record, int field) const {
    const auto* found = findRecord(type, record);
    const auto* cell = found ? entryAt(found->cells, field) : nullptr;
    if (!cell) return {};
    // The field must exist here: `readRecord` adds one cell per field, so an index that fits the
    // cells fits the fields too. With fields {String, Int16} and cells {4, 0}, field 1 gives entry
    // 0 of `integers_`.
    switch (*entryAt(entryAt(tables_, type)->fields, field)) {
        case Kind::String: return strings_.find(*cell);
        case Kind::Animation:
        case Kind::Pair: return pairs_.find(*cell);
        case Kind::Int32:
        case Kind::Int16:
        case Kind::Action:
        case Kind::Tutorial: return integers_.find(*cell);
    }
    return {};
}

int GameTables::getInteger(int type, int record, int field) const {
    return valueOrEmpty<int>(getData(type, record, field));
}

const std::string& GameTables::getString(int type, int record, int field) const {
    return valueOrEmpty<std::string>(getData(type, record, field));
}

const std::vector<int>& GameTables::getPair(int type, int record, int field) const {
    return valueOrEmpty<std::vector<int>>(getData(type, record, field));
}

int GameTables::getLinkDataCount(int type, int record) const {
    const auto* found = findRecord(type, record);
    return found ? static_cast<int>(found->links.size()) : -1;
}

GameTables::Link GameTables::getLink(int type, int record, int link) const {
    const auto* owner = findRecord(type, record);
    const auto* found = owner ? entryAt(owner->links, link) : nullptr;
    return found ? *found : Link{};
}

const GameTables::Record* GameTables::findRecord(int type, int record) const {
    const auto* table = entryAt(tables_, type);
    return table ? entryAt(table->records, record) : nullptr;
}

}  // namespace cc
