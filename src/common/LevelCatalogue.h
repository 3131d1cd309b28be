#pragma once

#include "board/levels/LevelDataManager.h"
#include "board/levels/LevelMapManager.h"
#include "component/SingletonT.h"

/// The game's levels, and the configurations built from them. It is empty until start-up loads it.
///
///     const LevelMapMeta* meta = LevelCatalogue::instance().getMeta(levelId);
///     LevelConfig* config = LevelCatalogue::instance().data().getLevelConfigByID(levelId);
class LevelCatalogue : public cc::SingletonT<LevelCatalogue>, public LevelMapManager {
public:
    /// The levels up to this one teach the game: they cost no life, and their first win opens no dialog.
    static constexpr int kTeachingLevelCount = 5;

    /// Reads the level file that `StartupConfig` names, or else the packaged one.
    void load();
    /// `LevelMapManager::replaceLevel`, with its complaints sent to the log.
    bool replace(const std::string& version, std::string_view json);

    LevelDataManager& data() { return data_; }
    /// False for a level that the catalogue lacks, and for one whose mode has no rules.
    bool isPlayable(int levelId) const;
    /// The level itself, or the first or last of the catalogue beyond its ends: a save may come from a game with
    /// more levels.
    int nearest(int levelId) const;

private:
    LevelDataManager data_{*this};
};
