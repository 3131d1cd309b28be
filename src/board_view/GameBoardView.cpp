/*
 * Joins a board to its frame, cells, playback and touch handling, and drives them from one node.
 * The opening sweep ends in `registerAll`, which starts the frame updates and the touch listener;
 * from then on each update steps the board and then its playback. Touches pass through
 * `takesTouches` to the current interaction, and boosters come back through `useProp`, which asks
 * the board first and then tells the screen.
 */
#include "board_view/GameBoardView.h"

#include <algorithm>
#include <cmath>

#include "board/GameBoardLogic.h"
#include "board_view/BoardCells.h"
#include "board_view/BoardViewScreen.h"
#include "board_view/effects/BoardSweep.h"
#include "board_view/effects/CellEffects.h"
#include "board_view/frame/BoardFrame.h"
#include "board_view/input/InteractionController.h"
#include "board_view/playback/BoardPlayback.h"
#include "engine/actions/Actions.h"
#include "engine/input/Listener.h"
#include "engine/scene/Viewport.h"
#include "player/GameData.h"

using namespace engine;

namespace {

// What the board leaves to the rest of the game screen: shares of its height, and units of its width.
constexpr float kTopShare = 340 / 1280.f;
constexpr float kBottomShare = 220 / 1280.f;
constexpr float kSideMargins = 12;

/// The scale at which so many cells fill a length, less a little for each that a full board has more.
float scaleToFit(float length, int cells) {
    // Two missing cells, for instance, multiply the fitted scale by 0.95 * 0.95 = 0.9025, so small
    // boards do not fill the whole length.
    constexpr float kShrinkPerMissingCell = 0.95f;
    return length / static_cast<float>(cells * kCellSize) *
           std::pow(kShrinkPerMissingCell, static_cast<float>(kBoardSize - cells));
}

}  // namespace

GameBoardView* GameBoardView::createByGameBoardLogic(std::unique_ptr<GameBoardLogic> logic) {
    return logic ? make<GameBoardView>(std::move(logic)) : nullptr;
}

// The members are built in the order of their declaration in the class: the board comes first
// because the frame and the cells take a reference to it, and it is destroyed last for the same
// reason.
GameBoardView::GameBoardView(std::unique_ptr<GameBoardLogic> logic)
    : logic_(std::move(logic)),
      frame_(std::make_unique<BoardFrame>(*logic_, *this)),
      cells_(std::make_unique<BoardCells>(*logic_, *this)),
      playback_(std::make_unique<BoardPlayback>(*this)),
      interactionController_(std::make_unique<InteractionController>(*this)) {
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    logic_->setView(playback_.get());
    resizeToFitScreen();
    for (ItemView& cell : *cells_) CellEffects::hideItem(cell);
}

// Defined here, where the owned types are complete; the header only declares them, and a
// `unique_ptr` cannot delete an incomplete type.
GameBoardView::~GameBoardView() = default;

void GameBoardView::setScreen(BoardViewScreen* screen) {
    screen_ = screen;
    logic_->setScreen(screen);
}

void GameBoardView::resizeToFitScreen() {
    const Size visible = Viewport::instance().getVisibleSize();
    // On a screen 1280 high the band starts at 220 and is 1280 - 340 - 220 = 720 high.
    const Rect band{0, visible.height * kBottomShare, visible.width, visible.height * (1 - kTopShare - kBottomShare)};
    const BoardFrame::UsedBox& box = frame_->usedBox();
    // The smaller scale wins, so that the used box fits both ways.
    const float scale = std::min(scaleToFit(band.width - kSideMargins, box.cols), scaleToFit(band.height, box.rows));

    // The board sits one row above the middle of its band.
    setScale(scale);
    // The offset is in board units and so must be scaled too. It brings the centre of the used
    // box, not of the full grid, to the band, which keeps a lopsided level centred.
    setPosition(band.centre() + (Vec2{0, kCellSize} - box.area().centre()) * scale);
    GameData::instance().boardScale = scale;
}

Vec2 GameBoardView::getGameItemPosInView(IntCoord cell) {
    return TileStage::getGameItemPosInView(cell);
}

IntCoord GameBoardView::touchAt(Vec2 point) const {
    // Undoes the view's position and scale, which leaves a distance in cells from the lower left
    // corner.
    const Vec2 inCells = (point - getPosition()) / getScaleXY() / static_cast<float>(kCellSize);
    // Rows count down from the top and columns from the left, both from 1 on the board: x = 3.2
    // gives column 4, and y = kBoardSize - 0.5 gives row 1. A point left of the board gives column
    // 0 or less, so callers must check the cell.
    return {static_cast<int>(std::ceil(kBoardSize - inCells.y)), static_cast<int>(std::ceil(inCells.x))};
}

void GameBoardView::showOpening(Done done) {
    runAction(act::after(BoardSweep::showOpening(*cells_, *frame_), [this, done = std::move(done)] {
        registerAll();
        if (done) done();
    }));
}

void GameBoardView::showClosing(Done done) {
    runAction(act::after(BoardSweep::showClosing(*cells_, *frame_), [done = std::move(done)] {
        if (done) done();
    }));
}

void GameBoardView::registerAll() {
    // A second call would add another listener, and each touch would be handled twice.
    if (std::exchange(isRegistered_, true)) return;
    auto* listener = make<TouchListener>();
    // A second finger would finish the first one's drag.
    listener->onBegan = [this](Touch& touch) { return touch.id == 0 && handleTouchBegin(touch.location); };
    listener->onMoved = [this](Touch& touch) { handleTouchMove(touch.location); };
    listener->onEnded = listener->onCancelled = [this](Touch& touch) { handleTouchEnd(touch.location); };
    addListener(listener);
    scheduleUpdate();
}

void GameBoardView::update(float seconds) {
    // The board steps first, so the playback works on the state that this frame has produced.
    logic_->updateGame(seconds);
    playback_->update();
}

bool GameBoardView::takesTouches() const {
    return touchEnabled_ && logic_->waitingOperation;
}

bool GameBoardView::handleTouchBegin(Vec2 point) {
    if (!takesTouches()) return false;
    interactionController_->getCurrentInteraction().handleTouchBegin(point);
    return true;
}

void GameBoardView::handleTouchMove(Vec2 point) {
    // Asked anew for each move: a drag that began in time has no further effect once the board
    // stops waiting or touches are switched off.
    if (takesTouches()) interactionController_->getCurrentInteraction().handleTouchMove(point);
}

void GameBoardView::handleTouchEnd(Vec2 point) {
    // Also when touches have been switched off since: the pressed piece must shrink back.
    interactionController_->getCurrentInteraction().handleTouchEnd(point);
}

void GameBoardView::touchLineWrapItem(IntCoord cell) {
    // `isUsed` is asked first, so a cell that the board does not use never reaches the other two
    // calls.
    if (logic_->isUsed(cell) && logic_->canTouchSpecialItem(cell)) logic_->touchLineWrapItem(cell);
}

bool GameBoardView::showUseProp(PropId id) {
    return interactionController_->onUseProp(id);
}

void GameBoardView::cancelUseProp() {
    interactionController_->onUsePropCancel();
}

PropId GameBoardView::aimedBooster() const {
    return interactionController_->aimed();
}

bool GameBoardView::useProp(PropId id, IntCoord first, IntCoord second) {
    const bool accepted = logic_->useProps(id, first, second);
    // The mask goes even after a refusal, but only an accepted booster is taken from the stock.
    if (screen_) screen_->clearBlackBottom();
    if (screen_ && accepted) screen_->usePropCallBack(id);
    return accepted;
}
