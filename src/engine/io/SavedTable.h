#pragma once

namespace engine {

/// The one table of `saved.db`, which SavedValues commits to and SaveRepair makes new saves of.
namespace savedTable {

inline constexpr auto kCreate = "CREATE TABLE saved (key TEXT PRIMARY KEY, value TEXT) WITHOUT ROWID";
/// The one statement that writes a row, for commits and new saves alike.
inline constexpr auto kStoreRow = "INSERT OR REPLACE INTO saved (key, value) VALUES (?, ?)";

}  // namespace savedTable
}  // namespace engine
