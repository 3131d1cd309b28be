#pragma once

#include <functional>
#include <memory>

#include "board/model/IntCoord.h"
#include "board/model/PlayKinds.h"
#include "engine/scene/Node.h"

class BoardCells;
class BoardFrame;
class BoardPlayback;
class BoardViewScreen;
class GameBoardLogic;
class InteractionController;

/// One level's board on screen. It owns the board, ticks it, shows its cells, plays its action records and hands it
/// the player's touches.
///
///     auto* view = GameBoardView::createByGameBoardLogic(
///         GameBoardLogic::create(id, config, GameBoardServices::instance()));
///     view->setScreen(this);
///     addChild(view);
///     view->logic().onGameInit();
///     view->showOpening([view] { view->setTouchEnable(true); });
///
/// The cells are hidden, and the board stands still, until the opening. `unscheduleUpdate` stops it again.
class GameBoardView : public engine::Node {
public:
    using Done = std::function<void()>;

    /// Null for null. The view fits itself to the visible screen, whose lower left its parent's origin must be.
    static GameBoardView* createByGameBoardLogic(std::unique_ptr<GameBoardLogic> logic);

    explicit GameBoardView(std::unique_ptr<GameBoardLogic> logic);
    ~GameBoardView() override;

    GameBoardLogic& logic() const { return *logic_; }
    BoardCells& cells() const { return *cells_; }
    const BoardFrame& frame() const { return *frame_; }
    /// Borrowed, and passed on to the board. May be null.
    void setScreen(BoardViewScreen* screen);
    BoardViewScreen* screen() const { return screen_; }

    /// The centre of a cell in the view's own space, and in the world's.
    static engine::Vec2 getGameItemPosInView(IntCoord cell);
    engine::Vec2 getGameItemWorldPos(IntCoord cell) const { return convertToWorldSpace(getGameItemPosInView(cell)); }
    /// The cell under a point of the parent's space. It may lie outside the board.
    IntCoord touchAt(engine::Vec2 point) const;

    /// Fades the cells in from the middle, then starts the board and calls `done`.
    void showOpening(Done done);
    /// Sweeps the board away.
    void showClosing(Done done);
    /// Starts the per-frame update and listens for touches. The opening calls it.
    void registerAll();
    void update(float seconds) override;

    /// Touches count only while this is on and the board waits for input. It starts off.
    void setTouchEnable(bool enabled) { touchEnabled_ = enabled; }
    bool isTouchEnabled() const { return touchEnabled_; }
    /// For a layer that covers the board and passes touches on. False if the touch does not count.
    bool handleTouchBegin(engine::Vec2 point);
    void handleTouchMove(engine::Vec2 point);
    void handleTouchEnd(engine::Vec2 point);

    /// Sets off a blaster or a wrap where it stands, for a move. Any other cell is left alone.
    void touchLineWrapItem(IntCoord cell);

    /// The player has picked a booster. True if it is now being aimed; the reshuffle is used at once.
    bool showUseProp(PropId id);
    /// Ends the aiming without a use.
    void cancelUseProp();
    /// The booster that touches on the board now aim; `PropId::None` in normal play.
    PropId aimedBooster() const;
    /// False if the board refuses it. Either way the screen's aiming mask is cleared.
    bool useProp(PropId id, IntCoord first = kNoCell, IntCoord second = kNoCell);

private:
    void resizeToFitScreen();
    bool takesTouches() const;

    std::unique_ptr<GameBoardLogic> logic_;
    std::unique_ptr<BoardFrame> frame_;
    std::unique_ptr<BoardCells> cells_;
    std::unique_ptr<BoardPlayback> playback_;
    std::unique_ptr<InteractionController> interactionController_;
    BoardViewScreen* screen_ = nullptr;
    bool touchEnabled_ = false;
    bool isRegistered_ = false;
};
