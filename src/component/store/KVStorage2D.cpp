#include "component/store/KVStorage2D.h"

#include <algorithm>

#include "component/store/SQLite.h"
#include "engine/base/Log.h"
#include "engine/io/TextValue.h"

namespace cc {

using engine::numberText;
using engine::parseNumber;

KVStorage2D::KVStorage2D(const std::string& tableName) : KVStorage2D(SQLInstance::instance().connection(), tableName) {}

KVStorage2D::KVStorage2D(std::shared_ptr<SQLite> connection, const std::string& tableName)
    : connection_(std::move(connection)), quotedTable_(SQLite::quoteName(tableName)) {
    load();
}

KVStorage2D::~KVStorage2D() {
    save();
}

void KVStorage2D::load() {
    const auto keep = [this](const SQLite::Row& stored) {
        const auto key0 = parseNumber<Key>(stored.text(0));
        const auto key1 = parseNumber<Key>(stored.text(1));
        if (key0 && key1) cache_[*key0][*key1] = stored.text(2);
    };
    logged(connection_->execute("CREATE TABLE IF NOT EXISTS " + quotedTable_ +
                                "( key0 BLOB, key1 BLOB, value BLOB, PRIMARY KEY(key0, key1));") &&
           connection_->query("SELECT key0, key1, value FROM " + quotedTable_, {}, keep));
}

void KVStorage2D::set(Key key0, Key key1, const std::string& value) {
    const auto [entry, isNew] = cache_[key0].try_emplace(key1);
    if (!isNew && entry->second == value) return;
    entry->second = value;
    pending_[{key0, key1}] = value;
}

void KVStorage2D::set(Key key0, Key key1, int value) {
    set(key0, key1, numberText(value));
}

void KVStorage2D::set(Key key0, Key key1, unsigned value) {
    set(key0, key1, numberText(value));
}

void KVStorage2D::set(Key key0, Key key1, float value) {
    set(key0, key1, numberText(value));
}

const KVStorage2D::Row& KVStorage2D::row(Key key0) const {
    static const Row kEmptyRow;
    const auto found = cache_.find(key0);
    return found == cache_.end() ? kEmptyRow : found->second;
}

bool KVStorage2D::get(Key key0, Key key1, std::string& out) const {
    const auto found = row(key0).find(key1);
    if (found == end(key0)) return false;
    out = found->second;
    return true;
}

template <class Value, class Parser>
bool KVStorage2D::getParsed(Key key0, Key key1, Value& out, Parser parse) const {
    std::string text;
    const std::optional<Value> value = get(key0, key1, text) ? parse(text) : std::nullopt;
    if (value) out = *value;
    return value.has_value();
}

bool KVStorage2D::get(Key key0, Key key1, int& out) const {
    return getParsed(key0, key1, out, parseNumber<int>);
}

bool KVStorage2D::get(Key key0, Key key1, unsigned& out) const {
    return getParsed(key0, key1, out, parseNumber<unsigned>);
}

bool KVStorage2D::get(Key key0, Key key1, float& out) const {
    return getParsed(key0, key1, out, parseNumber<float>);
}

bool KVStorage2D::get(Key key0, Key key1, bool& out) const {
    return getParsed(key0, key1, out, engine::parseBool);
}

void KVStorage2D::remove(Key key0, Key key1) {
    cache_[key0].erase(key1);
    pending_[{key0, key1}] = std::nullopt;
}

void KVStorage2D::remove(Key key0) {
    for (const auto& [key1, value] : row(key0)) pending_[{key0, key1}] = std::nullopt;
    cache_.erase(key0);
}

void KVStorage2D::removeAll() {
    while (!cache_.empty()) remove(cache_.begin()->first);
}

void KVStorage2D::import(Key key0, Key key1, const std::string& value) {
    cache_[key0][key1] = value;
    // An older pending change of this pair would undo the import at the next save.
    if (logged(perform({key0, key1}, value))) {
        pending_.erase({key0, key1});
    } else {
        pending_[{key0, key1}] = value;
    }
}

void KVStorage2D::reset() {
    cache_.clear();
    pending_.clear();
}

void KVStorage2D::tableClear() {
    logged(connection_->execute("DELETE FROM " + quotedTable_));
}

bool KVStorage2D::save() {
    if (pending_.empty()) return true;
    const auto performAll = [this] {
        return std::ranges::all_of(pending_, [this](const auto& entry) { return perform(entry.first, entry.second); });
    };
    if (!logged(connection_->transaction(performAll))) return false;
    pending_.clear();
    return true;
}

bool KVStorage2D::perform(const OptBlockKey& key, const OptBlock& operation) {
    using Blob = SQLite::Blob;
    const std::string key0 = numberText(key.first);
    const std::string key1 = numberText(key.second);
    if (!operation) {
        return connection_->execute("DELETE FROM " + quotedTable_ + " WHERE key0 = ? AND key1 = ?;",
                                    {Blob{key0}, Blob{key1}});
    }
    return connection_->execute("INSERT OR REPLACE INTO " + quotedTable_ + "(key0, key1, value) VALUES(?, ?, ?);",
                                {Blob{key0}, Blob{key1}, Blob{*operation}});
}

bool KVStorage2D::logged(bool succeeded) const {
    if (!succeeded) engine::logError("table {}: {}", quotedTable_, connection_->error());
    return succeeded;
}

}  // namespace cc
