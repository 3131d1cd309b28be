/*
 * Feeds level JSON to the level map, either from a file at start-up or from a string later, and
 * routes its messages to the engine's log and message box.
 */
#include "common/LevelCatalogue.h"

#include <algorithm>

#include "board/model/MessageSink.h"
#include "board/modes/GameModeFactory.h"
#include "component/resources/StartupConfig.h"
#include "engine/base/Log.h"
#include "engine/io/Assets.h"
#include "engine/platform/MessageBox.h"

namespace {

struct EngineMessages : MessageSink {
    void log(std::string_view line) override { engine::logError("{}", line); }
    void showMessage(std::string_view title, std::string_view text) override {
        engine::showMessageBox(std::string(text), std::string(title));
    }
};

}  // namespace

void LevelCatalogue::load() {
    const std::string& chosen = StartupConfig::instance().getLevelFilePath();
    EngineMessages messages;
    // If the file can't be read, nothing is initialised and the catalogue stays as it was.
    if (const auto json = engine::readAsset(chosen.empty() ? kLevelFile : chosen)) initialize(*json, messages);
}

bool LevelCatalogue::replace(const std::string& version, std::string_view json) {
    EngineMessages messages;
    return replaceLevel(version, json, messages);
}

bool LevelCatalogue::isPlayable(int levelId) const {
    return GameModeFactory::hasRules(getGameModeType(levelId));
}

int LevelCatalogue::nearest(int levelId) const {
    // With 200 levels, 350 gives 200 and -4 gives 1. The lower bound is applied last, so an empty
    // catalogue gives 1, not 0.
    return std::max(1, std::min(levelId, levelCount()));
}
