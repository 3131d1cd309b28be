#pragma once

#include <memory>

#include "component/SingletonT.h"
#include "engine/io/Database.h"

namespace cc {

/// A connection that several stores can share.
class SQLite : public engine::Database {
public:
    bool tableExist(std::string_view name);
    bool transactionStart() { return execute("BEGIN;"); }
    bool transactionCommit() { return execute("COMMIT;"); }
};

/// The framework's own database, in the player's home. While there is no home it lives in memory.
class SQLInstance : public SingletonT<SQLInstance> {
public:
    SQLInstance();

    const std::shared_ptr<SQLite>& connection() const { return connection_; }

private:
    std::shared_ptr<SQLite> connection_ = std::make_shared<SQLite>();
};

}  // namespace cc
