/*
 * Keeps the catalogue map filled from parsed level text, either a whole file or a single entry.
 * Both ways pass through `logRejections`, which logs the levels left out and hands on the rest.
 * Lookups read the map and answer an unknown id with null, an empty version or `None`.
 */
#include "board/levels/LevelMapManager.h"

#include <algorithm>

#include "board/levels/LevelFile.h"
#include "board/model/MessageSink.h"

namespace {

std::vector<LevelMapMeta> logRejections(LevelFile::Contents contents, MessageSink& messages) {
    for (const auto& line : contents.rejections) messages.log(line);
    // A member of a parameter is not moved implicitly; without `std::move` every level would be
    // copied.
    return std::move(contents.levels);
}

}  // namespace

void LevelMapManager::initialize(std::string_view json, MessageSink& messages) {
    for (auto& level : logRejections(LevelFile::read(json), messages)) {
        const int id = level.levelId;
        metas_.insert_or_assign(id, std::move(level));
    }
}

bool LevelMapManager::replaceLevel(const std::string& version, std::string_view json, MessageSink& messages) {
    const auto levels = logRejections(LevelFile::readEntry(json), messages);
    // Also the case for an entry without id or data, which leaves no line in the log.
    if (levels.empty()) return false;
    const LevelMapMeta& level = levels.front();
    metas_.insert_or_assign(level.levelId, level);
    levelVersions_[level.levelId] = version;
    return true;
}

const LevelMapMeta* LevelMapManager::getMeta(int levelId) const {
    const auto found = metas_.find(levelId);
    return found == metas_.end() ? nullptr : &found->second;
}

std::string LevelMapManager::getLevelVer(int levelId) const {
    const auto found = levelVersions_.find(levelId);
    return found == levelVersions_.end() ? std::string() : found->second;
}

GameModeId LevelMapManager::getLevelGameModeByName(std::string_view name) {
    const auto found = std::ranges::find(allGameMode, name);
    // The name's position in `allGameMode` is taken as the enum value, so that table and
    // `GameModeId` must keep the same order.
    return found == allGameMode.end() ? GameModeId::None : static_cast<GameModeId>(found - allGameMode.begin());
}

GameModeId LevelMapManager::getGameModeType(int levelId) const {
    const LevelMapMeta* meta = getMeta(levelId);
    return meta ? getLevelGameModeByName(meta->gameData.gameModeName) : GameModeId::None;
}
