#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace cc {

class SQLite;

/// A saved table of values under two numeric keys. All of it is held in memory; changes are noted, and written as one
/// transaction by `save` or when the store is destroyed. Numbers and flags are kept as decimal text.
class KVStorage2D {
public:
    using Key = unsigned;
    using Row = std::map<Key, std::string>;

    /// A table of the framework's own database (SQLInstance), made if it is missing.
    explicit KVStorage2D(const std::string& tableName);
    KVStorage2D(std::shared_ptr<SQLite> connection, const std::string& tableName);
    ~KVStorage2D();
    KVStorage2D(const KVStorage2D&) = delete;
    KVStorage2D& operator=(const KVStorage2D&) = delete;

    void set(Key key0, Key key1, const std::string& value);
    void set(Key key0, Key key1, const char* value) { set(key0, key1, std::string(value)); }
    void set(Key key0, Key key1, int value);
    void set(Key key0, Key key1, unsigned value);
    void set(Key key0, Key key1, float value);
    void set(Key key0, Key key1, bool value) { set(key0, key1, value ? 1 : 0); }

    // False, with `out` untouched, if there is no such pair or its text is not of that type.
    bool get(Key key0, Key key1, std::string& out) const;
    bool get(Key key0, Key key1, int& out) const;
    bool get(Key key0, Key key1, unsigned& out) const;
    bool get(Key key0, Key key1, float& out) const;
    bool get(Key key0, Key key1, bool& out) const;

    // The (key1, value) pairs under one key0.
    Row::const_iterator begin(Key key0) const { return row(key0).begin(); }
    Row::const_iterator end(Key key0) const { return row(key0).end(); }

    void remove(Key key0, Key key1);
    void remove(Key key0);
    void removeAll();

    /// Sets a value and writes it at once.
    void import(Key key0, Key key1, const std::string& value);
    /// Forgets what is in memory, unsaved changes too, and leaves the table as it is.
    void reset();
    /// Empties the table, and leaves what is in memory as it is.
    void tableClear();
    /// On failure, which is logged, the changes stay pending.
    bool save();

private:
    using OptBlockKey = std::pair<Key, Key>;
    /// The value to write, or nothing to delete the pair.
    using OptBlock = std::optional<std::string>;

    void load();
    const Row& row(Key key0) const;
    template <class Value, class Parser>
    bool getParsed(Key key0, Key key1, Value& out, Parser parse) const;
    bool perform(const OptBlockKey& key, const OptBlock& operation);
    bool logged(bool succeeded) const;

    std::shared_ptr<SQLite> connection_;
    std::string quotedTable_;
    std::map<Key, Row> cache_;
    std::map<OptBlockKey, OptBlock> pending_;
};

}  // namespace cc
