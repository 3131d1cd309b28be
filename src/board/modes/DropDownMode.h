#pragma once

#include "board/modes/MoveMode.h"

/// The level is won by bringing ingredients down to the exits.
class DropDownMode : public MoveMode {
public:
    using MoveMode::MoveMode;

    void initModeSpecial(const LevelConfig& config) override;
    bool afterSwap(IntCoord pos) override { return tryCollectIngredient(pos); }
    bool afterStable(IntCoord pos) override { return tryCollectIngredient(pos); }
    bool reachEndCondition() override;
    bool reachTarget() const override;
    std::vector<Target> getTargetList() const override;

    /// Takes the ingredient on this cell off the board, if the cell is an exit.
    bool tryCollectIngredient(IntCoord pos);
    int checkAllIngredientCount() const;
    /// The cells that an ingredient passes, straight down and through portals, from this one to an exit or the edge.
    std::vector<IntCoord> findRoad(IntCoord from) const;

private:
    void seedIngredients(int wanted);
    int ingredientsLeft() const;
};
