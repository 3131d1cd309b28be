#pragma once

#include <memory>

#include "board/hub/BoardState.h"
#include "board/hub/MoveHint.h"
#include "board/model/BoardMap.h"
#include "board/model/FrameTimers.h"
#include "board/ports/BoardPresenter.h"
#include "board/ports/BoardScreen.h"
#include "board/ports/BoardServices.h"

class GameMode;
class LevelConfig;
class StateMachine;

/// One level in play, and the hub that every rule module takes as its first argument.
///
/// It is the board's grids (`BoardMap`) and its running state (`BoardState`), with the frame loop, the player's
/// requests, the orders and the road from the first move to the result. It draws nothing: see the three interfaces
/// in board/ports. The bodies are in board/hub, one file a subject.
///
///     auto board = GameBoardLogic::create(id, config, services);
///     board->setView(&view);
///     board->setScreen(&screen);
///     board->onGameInit();
///     // Each frame: board->updateGame(dt), then the view plays the general list.
class GameBoardLogic : public BoardMap, public BoardState {
public:
    /// Null, with a line in the log, for a level that has no colours or whose mode has no rules.
    static std::unique_ptr<GameBoardLogic> create(int levelId, const LevelConfig& config, BoardServices& services);

    /// An empty board with no mode. Only `create` makes one that can be played.
    explicit GameBoardLogic(BoardServices& services);
    ~GameBoardLogic();
    GameBoardLogic(const GameBoardLogic&) = delete;
    GameBoardLogic& operator=(const GameBoardLogic&) = delete;

    std::unique_ptr<GameMode> gameMode;
    std::unique_ptr<StateMachine> stateMachine;
    MoveHint hint{*this};
    FrameTimers timers;

    /// The view and the screen are borrowed. Without one, calls to it do nothing.
    void setView(BoardPresenter* view) { gameBoardView_ = view ? view : &noView_; }
    void setScreen(BoardScreen* screen) { uiFormGame_ = screen ? screen : &noScreen_; }
    BoardPresenter& view() const { return *gameBoardView_; }
    BoardScreen& screen() const { return *uiFormGame_; }
    BoardServices& services() const { return services_; }

    // The frame loop.

    /// Starts the level: the mode's opening, the targets, the first settle.
    void onGameInit();
    /// One frame, 1/60 s.
    void updateGame(float seconds);
    /// One frame of destroying, matching and falling. The state machine calls it while the board is in motion.
    void fallingMatchUpdate(float seconds);
    void setNeedCheckFalling() { needCheckFalling = true; }
    /// Works the ways of falling out again if a blocker came or went.
    void updateFallingAndBlockStatus();
    void addNeedCheckMatchPoint(IntCoord pos) { needCheckMatchPoints.push_back(pos); }
    void cleanNeedCheckMatchList() { needCheckMatchPoints.clear(); }
    /// The cells of the current match pass that are in the same group as this one, itself included.
    std::vector<IntCoord> getMatchCoords(IntCoord pos) const;
    Colour randomColor() { return randomObject.pick(colorList); }

    // Action records. Each function returns the record it was given, now on its list.

    GameBoardActionDataSet& addGameAction(ActionPtr record) { return gameActionList.add(std::move(record)); }
    GameBoardActionDataSet& addDestructionPlanAction(ActionPtr record) {
        return destructionPlanList.add(std::move(record));
    }
    GameBoardActionDataSet& addDestroyAction(ActionPtr record) { return destroyActionList.add(std::move(record)); }
    GameBoardActionDataSet& addPropAction(ActionPtr record) { return propActionList.add(std::move(record)); }
    GameBoardActionDataSet& addFallingAction(ActionPtr record) { return fallingActionList.add(std::move(record)); }
    /// Also ends the wait for input.
    GameBoardActionDataSet& addSwapAction(ActionPtr record);
    /// Adds points now and shows them after `delay` frames.
    void addScoreAction(int score, IntCoord pos, float delay);
    int getActionListCount() const { return gameActionList.count(); }
    int numDestrunctionPlan() const { return destructionPlanList.count(); }

    // The player's input.

    void startWaitingOperation();
    void stopWaitingOperation();
    bool takesInput() const { return waitingOperation && gamePlayStatus == GamePlayStatus::Playing; }

    SwapVerdict canBeSwaped(IntCoord a, IntCoord b);
    /// Queues the swap, or the bounce off a fence, that `canBeSwaped` allows. False if it allows neither.
    bool trySwapItem(IntCoord a, IntCoord b);
    void startTrySwapedItem(IntCoord a, IntCoord b);
    /// The bounce off a fence.
    void startTrySwapedItemFun(IntCoord a, IntCoord b);
    /// Sets off a line or wrap special where it stands.
    void touchLineWrapItem(IntCoord pos);

    bool canUseHammer(IntCoord pos) const { return isPosValid(pos) && itemAt(pos).canBeEffectByHammer(); }
    bool canUseLineBrush(IntCoord pos) const { return canUseHammer(pos); }
    bool canUseWrap(IntCoord pos) const { return canUseHammer(pos); }
    bool canUseColor(IntCoord pos) const;
    bool canUseForceSwap(IntCoord a, IntCoord b) const;
    /// Uses a booster. False means that nothing happened, and the player keeps it.
    bool useProps(PropId id, IntCoord first = kNoCell, IntCoord second = kNoCell);
    /// Applies the boosters chosen before the level. False if there were none, or no piece to put one on.
    bool usePrevProps();

    // Moves, and the end of the level.

    /// Whether the swap stands. With `doSwap` it is also made, and costs a move.
    bool SwapedItemAndMatch(IntCoord a, IntCoord b, bool doSwap);
    /// Books a move.
    void useMoves();
    void resetStepRecords();
    void markVenomDestroyedInStep() { venomDestroyedInStep = true; }
    int getTotalLimitTime() const { return limitTime + extraTime; }
    void addExtraTime(int seconds) { extraTime += seconds; }

    /// Tells the state machine, once, that the board has come to rest.
    void tryStableHandle();
    void boardStableHandler();
    /// The end of a turn: back to the player, or on to the end of the level.
    void refreshComplete();
    void setGamePlayStatus(GamePlayStatus status);
    /// The player skips the bonus. If the level has not been reported yet, the moves and specials left are cashed in.
    void settle();
    /// Goes on with a lost level.
    void resurrect(int moves);

    // Orders.

    GameItemOrderData& addToOrderList(OrderKey key, int needed, bool flyToPanel);
    /// The first order for this key, or null.
    GameItemOrderData* getOrder(OrderKey key);
    const GameItemOrderData* getOrder(OrderKey key) const;
    /// Fills in the gold-floor and moss orders, whose counts follow from the level's `cellCount` cells.
    void checkOrder(int cellCount, const LevelConfig& config);
    /// Credits something done at a cell, and tells the target row. True if it counted towards an open order.
    bool tryDoOrderList(IntCoord pos, OrderKey key, OrderCredit credit = {});
    /// What `tryDoOrderList` would return.
    bool checkOrderList(IntCoord pos, OrderKey key, OrderCredit credit = {}) const;
    void setTargetNumber(OrderKey key, int remaining, BoardPoint from, int extra = 0);
    std::vector<Target> getTargetList() const;
    int getSnailTotalCount() const;

    // The sides of cells that matches and blasts have reached. See `ItemSideEffectMap`.

    /// Counts every side of every matched cell that is not locked.
    void countItemEffectSideForSwap();
    void addItemEffectSide(IntCoord pos, TileSide sides, bool withNeighbours);
    /// Spends one effect on these sides and on those facing them. With `clearMark`, a cell that is left with none and
    /// is in no match loses its mark in `sideEffectMarkMap`.
    void subItemEffectSide(IntCoord pos, TileSide sides, bool clearMark);
    /// These two leave the neighbours alone.
    void _addItemEffectSide(IntCoord pos, TileSide sides);
    void _subItemEffectSide(IntCoord pos, TileSide sides, bool clearMark);

private:
    void initByConfig(LevelConfig config);
    void checkBoard();
    bool useReshuffle();

    void endPlay();
    void fail();
    void startBonus();
    void countBonusMoveDown();
    void reportPassed();
    void resumePlay();

    BoardServices& services_;
    BoardPresenter noView_;
    BoardScreen noScreen_;
    BoardPresenter* gameBoardView_ = &noView_;
    BoardScreen* uiFormGame_ = &noScreen_;
    bool failing_ = false;
    bool passReported_ = false;
};
