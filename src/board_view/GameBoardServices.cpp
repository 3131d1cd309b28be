/*
 * Answers the board's requests by forwarding them to the engine, the sound manager, the tutorial,
 * the tables and the player's data. The two random sources keep no numbers of their own: each
 * draws from its own engine stream, so a draw made for looks does not shift the outcomes.
 */
#include "board_view/GameBoardServices.h"

#include "common/tables/RDGamePlayConfig.h"
#include "component/sound/SoundManager.h"
#include "component/teach/TeachManager.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/platform/MessageBox.h"
#include "player/GameData.h"
#include "player/web/DcUtil.h"

int GameBoardServices::Outcomes::rand() {
    return engine::Random::outcomes().next();
}

int GameBoardServices::Looks::rand() {
    return engine::Random::looks().next();
}

std::int64_t GameBoardServices::now() const {
    return engine::Clock::instance().now();
}

FallSpeeds GameBoardServices::fallSpeeds() const {
    return zun::runData<zun::RDGamePlayConfig>().fallSpeeds();
}

void GameBoardServices::playSound(std::string_view file) {
    cc::SoundManager::instance().playSound(std::string(file));
}

bool GameBoardServices::isTutorialRunning() const {
    return cc::TeachManager::instance().isRunning();
}

std::vector<PropId> GameBoardServices::selectedPrevProps() const {
    std::vector<PropId> selected;
    // The map can hold entries that are false, because deselecting overwrites the flag and does
    // not erase the entry.
    for (const auto& [id, isChosen] : GameData::instance().prevPropSelection) {
        if (isChosen) selected.push_back(id);
    }
    return selected;
}

void GameBoardServices::deselectPrevProp(PropId id) {
    GameData::instance().prevPropSelection[id] = false;
}

void GameBoardServices::countPropUse(PropId id) {
    DcUtil::countPropUse(id);
}

void GameBoardServices::countRevive() {
    ++GameData::instance().reviveCount;
}

void GameBoardServices::log(std::string_view line) {
    engine::log(engine::LogLevel::Error, line);
}

void GameBoardServices::showMessage(std::string_view title, std::string_view text) {
    // The engine's function takes the text first and the title second, the reverse of this method.
    engine::showMessageBox(std::string(text), std::string(title));
}
