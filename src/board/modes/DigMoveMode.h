#pragma once

#include <functional>

#include "board/model/GameBoardData.h"
#include "board/model/GameItemData.h"
#include "board/model/Grid.h"
#include "board/modes/MoveMode.h"

/// The level is won by digging out every jewel on the board.
///
/// The ground goes on below the board, and the level opens with a pan over all of it. The mode can also bring those
/// rows up during play (`checkScrollDigGround`), but the turn flow does not ask it to.
class DigMoveMode : public MoveMode {
public:
    using MoveMode::MoveMode;

    void initModeSpecial(const LevelConfig& config) override;
    void onGameInit() override;
    bool reachEndCondition() override;
    bool reachTarget() const override { return isJewelEnough(); }
    std::vector<Target> getTargetList() const override;

    bool isJewelEnough() const;
    int checkAllJewelCount() const;
    /// The height of the ground that is still on the board.
    int getDigGroundMaxRow() const;
    int getNumAvailableDigGroundRow() const;

    /// The board's rows followed by `count` rows of the ground below, from its row `start` on.
    Grid<GameItemData> getExtraItemMap(int start, int count) const;
    Grid<GameBoardData> getExtraBoardMap(int start, int count) const;

    /// Scrolls if the ground on the board has run low and there is more. Otherwise false, and `done` is not called.
    bool checkScrollDigGround(std::function<void()> done);
    void doScrollDigGround(int rows, std::function<void()> done);

private:
    void takeScrolledRows(const Grid<GameItemData>& items, Grid<GameBoardData> cells);
    void showBoardAgain();
};
