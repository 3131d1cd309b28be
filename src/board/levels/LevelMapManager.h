#pragma once

#include <map>
#include <string>
#include <string_view>

#include "board/levels/LevelMapMeta.h"
#include "board/model/PlayKinds.h"

class MessageSink;

/// The level catalogue: every level of the game by its id. It takes JSON text and knows nothing of files.
/// A level that `LevelFile` rejects gets a line in the log and is left out; the others load.
class LevelMapManager {
public:
    static constexpr auto kLevelFile = "data/levels.json";

    /// Adds the levels of a level file. Of two with the same id, the later counts.
    void initialize(std::string_view json, MessageSink& messages);
    /// Puts a single entry in the place of the level with its id, or adds it. False, and no change, for a bad one.
    bool replaceLevel(const std::string& version, std::string_view json, MessageSink& messages);

    /// Null for a level that the catalogue lacks. A replaced level keeps its address.
    const LevelMapMeta* getMeta(int levelId) const;
    const std::map<int, LevelMapMeta>& metas() const { return metas_; }
    int levelCount() const { return static_cast<int>(metas_.size()); }
    /// Empty unless the level came through `replaceLevel`.
    std::string getLevelVer(int levelId) const;

    /// `None` for a name that is not in `allGameMode`, and for a level that the catalogue lacks.
    static GameModeId getLevelGameModeByName(std::string_view name);
    GameModeId getGameModeType(int levelId) const;

private:
    std::map<int, LevelMapMeta> metas_;
    std::map<int, std::string> levelVersions_;
};
