#pragma once

/// The game screen, "battleui": one level's board with the counters, targets and boosters around it.
///
/// It plays the level that `GameData::levelId` names, and is the screen that the board and its view talk to. A restart
/// replaces the play in place: the board, its banners and every callback that still waits for them go together.
/// What follows the last move is in `LevelEnding`, and the booster bar's side of things in `BoosterControl`.

#include <memory>

#include "board_view/BoardViewScreen.h"
#include "component/ui/UICustomBase.h"

class GameBoardLogic;
class GameBoardView;
class LevelTargetPanel;
class MoveOrTimeCounter;
class NewScoreProgress;

namespace zun {

class BoosterControl;
class LevelEnding;

class UIFormGame : public cc::CreateSimpleT<UIFormGame, cc::UICustomBase>, public BoardViewScreen {
public:
    static constexpr auto kFormName = "battleui";
    /// The z-orders of its children. The layout's own lie below the board.
    static constexpr int kBoardZ = 67;
    static constexpr int kEffectsZ = 10000;

    /// The level must be playable: the scene switch sees to that.
    explicit UIFormGame(cc::CustomControlCreateFuncParameters&& parameters);
    ~UIFormGame() override;

    int levelId() const { return levelId_; }
    GameBoardView& boardView() const { return *view_; }
    GameBoardLogic& board() const;
    LevelTargetPanel& targetPanel() const { return *targetPanel_; }
    MoveOrTimeCounter& moveCounter() const { return *moveCounter_; }
    BoosterControl& boosters() const { return *boosters_; }

    /// Starts the level again. It stays the same level to the analytics.
    void replayGame();
    /// Wraps a callback so that it does nothing once this play has been replaced, or the screen left.
    Done duringPlay(Done callback) const { return play_.guard(std::move(callback)); }

    // The start of a play, once the goal has been shown.

    /// All the steps below, each after the one before, and then the player has the board.
    void openBoard();
    void setGameBoardViewVisibleTrue();
    void showOpening(Done done);
    void usePrevProp(Done done) override;
    /// Starts the level's tutorial, if it has one that the player has not seen.
    void doGuide();

    // For the tutorials, which cover the board. Points are in world space.

    engine::Vec2 convertIntCoordToPos(IntCoord cell) const;
    /// The cell may lie outside the board.
    IntCoord covertPosToIntCoord(engine::Vec2 point) const;
    void handleTouchBegin(engine::Vec2 point);
    void handleTouchMove(engine::Vec2 point);

    void setPauseBtnEnable(bool enable);
    /// Slides the counters and the booster bar off the screen.
    void winCloseUpAndDown();

    // BoardViewScreen.

    engine::Node& screenNode() override { return *effects_; }
    engine::Vec2 moveCounterPosition() const override;
    void playLevelTargetPanelAnim(Done done) override;
    void popUpGoal() override;
    void setAllTouchEnable(bool enable) override;
    void refreshScore() override;
    void setMoveOrTimeCountCallback(int moves) override;
    void setMoveCountCallback(int moves) override { setMoveOrTimeCountCallback(moves); }
    void setTargetNumber(OrderKey key, int remaining, BoardPoint from, int extra) override;
    void playRemainFiveMoveEffect() override;
    void playAddMoveEffect() override;
    void playRefreshEffect() override;
    engine::Node* createFloatingText(const std::string& text, GameItemType about, Colour colour) override;
    void clearBlackBottom() override;
    void usePropCallBack(PropId id) override;
    void showBonusTime(Done done) override;
    void passLevel(int score) override;
    void popupFormRevive() override;
    void popupFormFail() override;

    void onExit() override;

private:
    void initGame();
    void initUI();
    void endPlay();
    void resetProgress();
    void resetTargets();
    void pause();
    void offerSkip(bool offered);
    void skipBonus();

    int levelId_ = 0;
    engine::RefPtr<MoveOrTimeCounter> moveCounter_;
    std::unique_ptr<BoosterControl> boosters_;
    std::unique_ptr<LevelEnding> ending_;

    // These belong to one play.
    engine::Liveness play_;
    engine::RefPtr<GameBoardView> view_;
    engine::RefPtr<engine::Node> effects_;
    engine::RefPtr<NewScoreProgress> scoreBar_;
    engine::RefPtr<LevelTargetPanel> targetPanel_;
};

}  // namespace zun
