#include "drive/BoardPlayer.h"

#include <fmt/format.h>

#include <algorithm>

#include "board/GameBoardLogic.h"
#include "board/sim/Bot.h"
#include "board_view/GameBoardView.h"
#include "board_view/frame/BoardFrame.h"
#include "component/teach/TeachManager.h"
#include "component/teach/UITeachLayerBase.h"
#include "component/ui/UIManager.h"
#include "drive/Driver.h"
#include "drive/TutorialGesture.h"
#include "engine/scene/Viewport.h"
#include "screens/level/UIFormGame.h"

namespace drive {
namespace {

constexpr auto kGoalForm = "goal";
/// Pop-ups over the board that close by themselves, and hold its touches until then.
constexpr const char* kPassingForms[] = {"level_item"};

GameBoardView* findView() {
    auto* screen = cc::UIManager::instance().getFormByName<zun::UIFormGame>(zun::UIFormGame::kFormName);
    return screen ? &screen->boardView() : nullptr;
}

cc::TeachManager& tutorial() {
    return cc::TeachManager::instance();
}

}  // namespace

GameBoardView& BoardPlayer::view() const {
    if (GameBoardView* found = findView()) return *found;
    throw Failure("no level is being played");
}

bool BoardPlayer::isOnScreen() const {
    return findView() && findView()->isRunning();
}

GameBoardLogic& BoardPlayer::logic() const {
    return view().logic();
}

engine::Vec2 BoardPlayer::positionOf(IntCoord cell) const {
    if (!logic().isPosValid(cell)) throw Failure("there is no such cell");
    return view().getGameItemWorldPos(cell);
}

std::string BoardPlayer::report() const {
    return boardToJson(logic(), driver_.ticks());
}

bool BoardPlayer::isUnderPassingForm() const {
    return std::ranges::any_of(kPassingForms, [this](const char* form) { return driver_.isOpen(form); });
}

bool BoardPlayer::takesInput() const {
    if (!logic().takesInput() || !view().isTouchEnabled() || isUnderPassingForm()) return false;
    // A closing curtain takes every touch while the level is left; an opening one passes by itself.
    if (driver_.isBehindCurtain()) return false;
    return !tutorial().isRunning() || gestureForTutorial() || isTutorialUnderPopUp();
}

bool BoardPlayer::isTutorialUnderPopUp() {
    // As without a tutorial, a pop-up over the board does not count: the script closes it when it means to.
    const cc::UITeachLayerBase* layer = tutorial().getTeachLayer();
    return layer && cc::UIManager::instance().isUnderModalPopUp(*layer);
}

bool BoardPlayer::isOver() const {
    return outcomeOf(logic()) != Outcome::Playing;
}

void BoardPlayer::awaitTurn() {
    driver_.until([this] { return isOver() || takesInput(); }, "the board to take input");
}

void BoardPlayer::ready() {
    driver_.until([this] { return isOnScreen(); }, "a level");
    // A continue gives its moves at once, but the level stays lost until they have flown to the counter.
    driver_.until([this] { return outcomeOf(logic()) != Outcome::Lost || logic().moveCount == 0; }, "the continue");
    const auto goalIsUp = [this] { return driver_.isOpen(kGoalForm); };
    driver_.until([&] { return goalIsUp() || isOver() || takesInput(); }, "the level to begin");
    if (goalIsUp()) driver_.touch(engine::Viewport::instance().getVisibleRect().centre());
    awaitTurn();
}

void BoardPlayer::swap(IntCoord from, IntCoord to) {
    driver_.drag(positionOf(from), positionOf(to));
    awaitTurn();
}

void BoardPlayer::tap(IntCoord cell) {
    driver_.touch(positionOf(cell));
}

void BoardPlayer::takeTutorialStep() {
    const int step = tutorial().getCurrentStepIndex();
    const auto [from, to] = gestureForTutorial().value();
    from == to ? driver_.touch(from) : driver_.drag(from, to);
    driver_.until([step] { return !tutorial().isRunning() || tutorial().getCurrentStepIndex() != step; },
                  "the tutorial to go on");
    // Its layer leaves a tick after the last step.
    driver_.wait(1);
}

void BoardPlayer::followTutorial() {
    while (tutorial().isRunning()) {
        const auto isIdle = [this] { return isOver() || logic().takesInput(); };
        driver_.until([&] { return !tutorial().isRunning() || (gestureForTutorial() && isIdle()); }, "the tutorial");
        if (tutorial().isRunning()) takeTutorialStep();
    }
}

engine::Vec2 BoardPlayer::besideTheBoard() const {
    // The middle of the row below the cells in use, which the board's band always has room for.
    const auto& box = view().frame().usedBox();
    return view().getGameItemWorldPos({box.first.row + box.rows, box.first.col + box.cols / 2});
}

void BoardPlayer::putBackAimedBooster() {
    if (view().aimedBooster() == PropId::None || tutorial().isRunning()) return;
    driver_.touch(besideTheBoard());
    if (view().aimedBooster() != PropId::None) throw Failure("a touch beside the board did not put the booster back");
}

std::string BoardPlayer::inputState() const {
    std::string state = fmt::format("open: [{}]", fmt::join(driver_.forms(), ", "));
    if (const PropId aimed = view().aimedBooster(); aimed != PropId::None)
        state += fmt::format("; booster {} aimed", static_cast<int>(aimed));
    if (tutorial().isRunning()) state += fmt::format("; tutorial step {}", tutorial().getCurrentStepIndex());
    return state;
}

void BoardPlayer::makeBotMove() {
    // Earlier input may have left a booster aimed, and it would take the drag for itself.
    putBackAimedBooster();
    const auto move = Bot::chooseMove(logic());
    if (!move) throw Failure("the board has no move");
    const int movesMade = logic().stepCount;
    const std::string stateBefore = inputState();
    swap(move->from, move->to);
    if (!isOver() && logic().stepCount == movesMade) {
        throw Failure(fmt::format("the board did not take the bot's move from {},{} to {},{}; before it, {}",
                                  move->from.row, move->from.col, move->to.row, move->to.col, stateBefore));
    }
}

Outcome BoardPlayer::playToTheEnd() {
    ready();
    followTutorial();
    for (awaitTurn(); !isOver();) makeBotMove();
    return outcomeOf(logic());
}

}  // namespace drive
