#pragma once

#include "board/model/ActionKinds.h"
#include "board/model/FrameTimers.h"
#include "board/ports/BoardPresenter.h"

class GameBoardLogic;

/// A view that draws nothing. It starts and answers every record as the board view does, with a fixed wait in place
/// of each animation, so it is also the shortest account of what a presenter owes the board.
class PlainPresenter : public BoardPresenter {
public:
    /// Becomes the board's view for as long as it lives.
    explicit PlainPresenter(GameBoardLogic& board);
    ~PlainPresenter() override;

    /// One frame: the animations, the board's logic, then the general list.
    void update();

    void playSwapAction(GameBoardActionDataSet& record) override;
    void playPropAction(GameBoardActionDataSet& record) override;
    void playPlanAction(GameBoardActionDataSet& record) override;
    void playDestroyAction(GameBoardActionDataSet& record) override;

private:
    using Completion = std::function<void(GameBoardActionDataSet&)>;

    void playGameAction(GameBoardActionDataSet& record);
    void startGameAction(GameBoardActionDataSet& record);
    void startBreakItem(GameBoardActionDataSet& record);
    void flyButterfly(GameBoardActionDataSet& record, ActionPhase onLanding);
    void animate(GameBoardActionDataSet& record, float seconds, Completion completion);
    void answer(GameBoardActionDataSet& record, float seconds, ActionPhase phase = phase::kOver);

    GameBoardLogic& board_;
    FrameTimers animations_;
};
