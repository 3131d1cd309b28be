/*
 * Gives level tests their footing: a level built from text, a profile that can enter it, and
 * access to the running form and its booster buttons. useLevel() comes first, since it replaces
 * the level file and shuts the engine down; enter() then starts the game and the level. The
 * accessors look the form up afresh on each call, so they hold no pointer from an earlier level,
 * and throw drive::Failure when there is none.
 */
#include "journeys/level/GameScreen.h"

#include <fmt/core.h>

#include <algorithm>

#include "board/GameBoardLogic.h"
#include "board/levels/LevelMapManager.h"
#include "board/sim/Bot.h"
#include "common/tables/RDPropData.h"
#include "common/tables/RDTeachData.h"
#include "component/ui/UIManager.h"
#include "component/ui/labels/UILabelBase.h"
#include "engine/base/Service.h"
#include "player/profile/UserManager.h"
#include "screens/level/boosters/BoosterControl.h"
#include "support/component/Content.h"

// Has no moves or goals, so a test puts its own in front. The walls leave 7 by 7 open cells, with
// the middle at 4, 4 counted from 0.
const std::string GameScreen::kPlainBoard = R"(
seed: 7
colours: [red, yellow, green, blue, purple]
stars: [30, 90000, 100000]
board: |
  # # # # # # # # #
  # . . . . . . . #
  # . . . . . . . #
  # . . . . . . . #
  # . . . . . . . #
  # . . . . . . . #
  # . . . . . . . #
  # . . . . . . . #
  # # # # # # # # #
)";

void GameScreen::useLevel(const std::string& source, int levelCount) {
    support::SourceFiles files;
    // Every level gets the same source, under names such as levels/007.yaml.
    for (int level = 1; level <= levelCount; ++level) files[fmt::format("levels/{:03}.yaml", level)] = source;
    options().levels = levels_.write("levels.json", support::Content(files).out().read(LevelMapManager::kLevelFile));
    engine::shutDown();
}

void GameScreen::enter(int level, int topLevel) {
    game().untilStarted();
    auto& user = UserManager::instance();
    user.setTopLevelId(topLevel);
    user.setIsFirstTimeEnterGame(false);
    user.setIsFirstMapTeachingComplete(true);
    // Marks every tutorial as seen, so none takes over the touches of a test.
    for (const auto& [id, teach] : zun::runData<zun::RDTeachData>().getTeachDataMap()) {
        user.setNewTeachList(teach.teachIndex);
    }
    startLevel(level);
}

zun::UIFormGame& GameScreen::screen() {
    auto* form = cc::UIManager::instance().getFormByName<zun::UIFormGame>(zun::UIFormGame::kFormName);
    if (!form) throw drive::Failure("no level is being played");
    return *form;
}

PropItem& GameScreen::boosterButton(PropId id) {
    const auto& items = screen().boosters().bar().items();
    const auto found = std::ranges::find_if(items, [id](const PropItem* item) { return item->prop().propId == id; });
    if (found == items.end()) throw drive::Failure("the bar has no such booster");
    return **found;
}

void GameScreen::tapBooster(PropId id) {
    game().touch(boosterButton(id).getWorldPos());
    game().wait(2);
}

void GameScreen::makeAMove() {
    // Throws if the board offers no move.
    const auto move = Bot::chooseMove(screen().board()).value();
    board().swap(move.from, move.to);
}

// Searches depth first and skips whatever lies under a hidden node. An empty result may mean a
// missing, hidden or empty label, since a match without text does not end the search among its
// siblings.
std::string GameScreen::shownText(engine::Node& root, const std::string& element) {
    if (!root.isVisible()) return {};
    auto* label = dynamic_cast<cc::UILabelBase*>(&root);
    if (label && label->getElementName() == element) return label->getString();
    for (engine::Node* child : root.getChildren()) {
        if (std::string text = shownText(*child, element); !text.empty()) return text;
    }
    return {};
}
