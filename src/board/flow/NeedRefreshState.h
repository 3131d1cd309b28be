#pragma once

class GameBoardLogic;

/// The end of every turn. If the player has no move left it reshuffles the board first, and if no reshuffle helps it
/// ends the level.
class NeedRefreshState {
public:
    explicit NeedRefreshState(GameBoardLogic& board) : board_(board) {}

    void tryRefresh();
    /// From the banner until the last piece has flown to its new cell.
    bool isReshuffling() const { return reshuffling_; }

private:
    void startFlights();
    void refreshComplete();
    void endLevel();

    GameBoardLogic& board_;
    bool reshuffling_ = false;
    int flightsLeft_ = 0;
};
