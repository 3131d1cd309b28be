/*
 * Turns tables written in YAML into one binary file, and the list of variables into another.
 * `declare()` has to run first: it collects the tables by id and registers the names of tables and
 * named rows. `compile()` can then resolve references between tables in either direction. It
 * writes the columns of all tables and after them all rows, both in order of id. The word for a
 * column's type picks both the kind in the schema and the function that writes its cells.
 */
#include "pack/tables/TableCompiler.h"

#include <fmt/format.h>

#include "component/editorData/GameTables.h"
#include "component/editorData/SystemVariates.h"
#include "pack/core/RecordWriter.h"

namespace pack {
namespace {

using Kind = cc::BaseDataElementType;

constexpr int kLargestTableId = 255;
constexpr int kReserved = 0;

// A single value counts as a list of one and nothing as an empty list, so a missing cell gives "".
std::string joined(const Value& list, const std::function<std::string(const Value&)>& textOf) {
    std::vector<std::string> texts;
    for (const auto& item : list.items()) texts.push_back(textOf(item));
    return fmt::format("{}", fmt::join(texts, ";"));
}

/// A cell on its way into the file. An empty cell is written as 0, "" or none.
struct Cell {
    RecordWriter& out;
    const Value& value;
    const Build& build;

    void writeName(NameKind kind) const { out.string(value ? build.names.checked(kind, value) : ""); }
    void writeId(NameKind kind) const { out.int16(build.names.idOrNone(kind, value)); }
    void writeAnimation() const {
        const auto animation = build.names.animation(value);
        out.int16(animation.file).int16(animation.index);
    }
    // Rounds to whole numbers, with halves away from zero: [2.5, -2.5] is written as 3 and -3.
    void writePair() const {
        const auto pair = value.point({});
        out.int16(std::lround(pair.x)).int16(std::lround(pair.y));
    }
    void writeRowNumbers() const {
        out.string(joined(
            value, [this](const Value& row) { return std::to_string(build.names.id(NameKind::TableRow, row)); }));
    }
};

// `kind` goes into the schema and `write` produces the cells. They stand side by side because the
// bytes written must match the kind announced.
struct ColumnType {
    Kind kind;
    void (*write)(const Cell&);
};

// Several words can share a kind: "int" and "hundredths" are both Int32 in the schema and differ
// only in how the cell is written. Entries are found by their word, so their order does not
// matter.
constexpr std::pair<std::string_view, ColumnType> kColumnTypes[] = {
    {"text", {Kind::String, [](const Cell& c) { c.out.string(c.value.text("")); }}},
    {"int", {Kind::Int32, [](const Cell& c) { c.out.int32(c.value.integer(0)); }}},
    {"short", {Kind::Int16, [](const Cell& c) { c.out.int16(c.value.integer(0)); }}},
    {"hundredths", {Kind::Int32, [](const Cell& c) { c.out.hundredths(c.value.number(0)); }}},
    {"pair", {Kind::Pair, [](const Cell& c) { c.writePair(); }}},
    {"texts", {Kind::String, [](const Cell& c) { c.out.string(joined(c.value, [](auto& v) { return v.text(); })); }}},
    {"rows", {Kind::String, [](const Cell& c) { c.writeRowNumbers(); }}},
    {"animation", {Kind::Animation, [](const Cell& c) { c.writeAnimation(); }}},
    {"action", {Kind::Action, [](const Cell& c) { c.writeId(NameKind::Action); }}},
    {"tutorial", {Kind::Tutorial, [](const Cell& c) { c.writeId(NameKind::Tutorial); }}},
    {"picture",
     {Kind::String, [](const Cell& c) { c.out.string(c.value ? c.build.gallery.shipped(c.value).name : ""); }}},
    {"sound", {Kind::String, [](const Cell& c) { c.writeName(NameKind::Sound); }}},
    {"form", {Kind::String, [](const Cell& c) { c.writeName(NameKind::Form); }}},
    {"particles", {Kind::String, [](const Cell& c) { c.writeName(NameKind::ParticleGroup); }}},
};

ColumnType typeOf(const Value::Entry& column) {
    return column.value.choice<ColumnType>(kColumnTypes);
}

/// Rows are a list, or a map if other tables refer to them by name.
std::vector<Value> rowsOf(const Value& table) {
    const auto rows = table["rows"];
    if (!rows.isMap()) return rows.items();
    std::vector<Value> values;
    for (const auto& row : rows.entries()) values.push_back(row.value);
    return values;
}

/// A row names its cells, or lists them in the order of the columns.
std::vector<Value> cellsOf(const Value& row, const Value& columns) {
    // In a map, a column that the row leaves out gives an absent cell, which is written as its
    // default. A list must have exactly one item for each column. A bare scalar counts as a list
    // of one, so it will do as the row of a table with a single column.
    const auto count = columns.entries().size();
    if (!row.isMap()) {
        if (row.items().size() != count)
            row.fail(fmt::format("expected {} cells, found {}", count, row.items().size()));
        return row.items();
    }
    std::vector<Value> cells;
    for (const auto& column : columns.entries()) cells.push_back(row[column.key.text()]);
    return cells;
}

// The document that fills a gap between ids has no name and an absent root, so it comes out as ""
// with no columns.
void writeSchema(RecordWriter& out, const Document& table) {
    const auto columns = table.root["columns"].entries();
    out.string(table.name).count(columns.size());
    for (const auto& column : columns) out.int16(static_cast<int>(typeOf(column).kind)).int16(kReserved);
}

void writeLinks(RecordWriter& out, const Value& row, const Names& names) {
    // Only a row written as a map can have links, but the count is written for the others too, as
    // 0.
    const auto links = row.isMap() ? row["links"].items() : std::vector<Value>();
    out.count(links.size());
    for (const auto& link : links) {
        const int index = names.id(NameKind::TableRow, link);
        // A link reads "table/row". For "items/sword", the whole text gives the row's number and
        // "items" the table's id.
        const int table = names.id(NameKind::Table, link.text().substr(0, link.text().find('/')), link.where());
        out.int16(table).int16(index).int16(0).int16(0);
    }
}

void writeRows(RecordWriter& out, const Value& table, const Build& build) {
    const auto columns = table["columns"];
    const auto rows = rowsOf(table);
    out.count(rows.size());
    for (const auto& row : rows) {
        writeLinks(out, row, build.names);
        const auto cells = cellsOf(row, columns);
        out.count(cells.size());
        for (std::size_t i = 0; i < cells.size(); ++i) {
            // `cellsOf()` returns one cell for each column in the same order, so the index fits
            // both lists.
            typeOf(columns.entries()[i]).write({out.at(cells[i].where()), cells[i], build});
        }
    }
}

std::string compileVariables(const Value& variables) {
    using Scope = cc::SystemVariates::Scope;
    RecordWriter out(variables.where());
    out.count(variables.entries().size());
    // A variable's number is its position in the source, so reordering the variables renumbers
    // them. Without a source there are no entries, and just a count of 0 is written.
    int index = 0;
    for (const auto& variable : variables.entries()) {
        const auto scope = variable.value.choice<Scope>({{"global", Scope::Global}, {"local", Scope::Local}});
        out.at(variable.key.where()).int8(index++).int8(static_cast<int>(scope));
    }
    return out.bytes();
}

}  // namespace

void TableCompiler::declare(Build& build) {
    for (const auto& table : build.sources.loadFolder("tables")) {
        const auto id = table.root["id"];
        const auto [entry, isNew] = tablesById_.emplace(id.integerIn(0, kLargestTableId), table);
        // On a clash, `emplace` leaves the earlier table in place, and `entry` points to it, so
        // the message can name it.
        if (!isNew) id.fail("table " + inQuotes(entry->second.name) + " has this id too");
        build.names.declare(NameKind::Table, table.name, id.where(), entry->first);

        const auto rows = table.root["rows"];
        if (!rows.isMap()) continue;
        // A named row's number is its position in the map. `rowsOf()` must keep this order, or
        // references would lead to other rows.
        int position = 0;
        for (const auto& row : rows.entries()) {
            build.names.declare(NameKind::TableRow, table.name + "/" + row.key.text(), row.key.where(), position++);
        }
    }
}

// Given tables 2 and 5, the loop tries 4 down to 0, leaves 2 alone and adds 4, 3, 1 and 0, which
// makes six entries. With no tables it does not run.
void TableCompiler::compile(Build& build) {
    // A table's id is its position in the file, so the gaps are filled with empty ones.
    for (int id = tablesById_.empty() ? 0 : tablesById_.rbegin()->first; id > 0; --id) tablesById_.try_emplace(id - 1);

    RecordWriter out;
    out.count(tablesById_.size());
    for (const auto& [id, table] : tablesById_) writeSchema(out, table);
    out.int16(kReserved);
    // No id is written with the rows, so they must follow the same order as the schemas above.
    for (const auto& [id, table] : tablesById_) writeRows(out, table.root, build);
    build.output.add("gamedata.bin", out.bytes());
    build.output.add("Scene/questvar.bin", compileVariables(build.sources.load("variables.yaml")));
}

}  // namespace pack
