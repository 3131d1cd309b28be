#pragma once

#include <map>
#include <string>
#include <vector>

#include "board/levels/LevelConfig.h"

class LevelMapManager;

/// Builds a level's configuration the first time it is asked for, and keeps it.
/// A level that the catalogue replaces after that keeps the configuration it had.
class LevelDataManager {
public:
    explicit LevelDataManager(const LevelMapManager& catalogue) : catalogue_(catalogue) {}

    /// Null for a level that the catalogue lacks. The configuration lives as long as this cache.
    LevelConfig* getLevelConfigByID(int levelId);
    /// Empty for a level that the catalogue lacks.
    std::vector<std::string> getTargetList(int levelId);

private:
    const LevelMapManager& catalogue_;
    std::map<int, LevelConfig> configs_;
};
