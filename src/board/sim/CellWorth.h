#pragma once

#include <set>

#include "board/model/Grid.h"
#include "board/model/Order.h"

class GameBoardLogic;
struct GameItemData;

/// What the bot gains towards the level's targets by clearing each cell of a board.
class CellWorth {
public:
    /// The worth of one step towards a target. Everything else is a fraction of it.
    static constexpr int kProgress = 100;

    explicit CellWorth(const GameBoardLogic& board);

    bool wants(OrderKey key) const { return wanted_.contains(key); }
    bool wants(GameItemOrderType kind) const;

    /// Of matching a piece at a cell, which may not be where it stands now. The neighbours feel a match too.
    int ofMatch(const GameItemData& piece, IntCoord pos) const;
    /// Of a blast passing over a cell. Nothing off the board.
    int ofBlast(IntCoord pos) const;
    /// Of an item coming to rest on a cell: a collect floor, or the way to an ingredient's exit.
    int ofPlacing(const GameItemData& item, IntCoord pos) const;

private:
    int weigh(OrderKey key, int otherwise) const { return wants(key) ? kProgress : otherwise; }
    int ofPiece(const GameItemData& piece) const;
    int ofFloor(IntCoord pos) const;
    int ofIce(IntCoord pos) const;
    int ofBlocker(const GameItemData& item) const;
    void weighIngredientRoads();

    const GameBoardLogic& board_;
    std::set<OrderKey> wanted_;
    Grid<int> floors_;
    Grid<int> blockers_;
};
