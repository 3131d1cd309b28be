/*
 * Looks a level up in the cache first and builds its configuration from the catalogue entry only
 * on a miss.
 */
#include "board/levels/LevelDataManager.h"

#include "board/levels/LevelMapManager.h"

LevelConfig* LevelDataManager::getLevelConfigByID(int levelId) {
    // Pointers into a `std::map` survive later insertions, so a configuration handed out earlier
    // stays valid as others are added.
    if (const auto cached = configs_.find(levelId); cached != configs_.end()) return &cached->second;
    const LevelMapMeta* meta = catalogue_.getMeta(levelId);
    // A failed lookup is not cached, so a level that the catalogue gains later is found.
    if (!meta) return nullptr;
    return &configs_.emplace(levelId, LevelConfig::create(levelId, meta->gameData)).first->second;
}

std::vector<std::string> LevelDataManager::getTargetList(int levelId) {
    const LevelConfig* config = getLevelConfigByID(levelId);
    return config ? config->getTargetList() : std::vector<std::string>{};
}
