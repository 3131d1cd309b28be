/*
 * Looks tables up in a database's own schema, and opens the shared connection while the singleton
 * is constructed.
 */
#include "component/store/SQLite.h"

#include "engine/base/Log.h"
#include "engine/io/FileSystem.h"

namespace cc {
namespace {

constexpr auto kFileName = "lunGame.db";

}  // namespace

bool SQLite::tableExist(std::string_view name) {
    bool found = false;
    query("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?", {name}, [&](const Row&) { found = true; });
    return found;
}

SQLInstance::SQLInstance() {
    const std::string& home = engine::FileSystem::instance().home();
    // Home and file name are joined without a separator, so home has to end in one.
    const std::string path = home.empty() ? SQLite::kInMemory : home + kFileName;
    if (!connection_->open(path)) engine::logError("cannot open {}: {}", path, connection_->error());
}

}  // namespace cc
