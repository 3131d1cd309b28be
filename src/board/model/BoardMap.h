#pragma once

#include <optional>
#include <vector>

#include "board/model/GameBoardData.h"
#include "board/model/GameItemData.h"
#include "board/model/Grid.h"

/// The cells of a board, the items on them, and every question that these two grids can answer alone.
/// Whole-board queries go in scan order. Unless it says otherwise, a query takes a position on the board.
class BoardMap {
public:
    BoardMap();

    Grid<GameBoardData> gameBoardMap;
    Grid<GameItemData> gameItemMap;
    /// A blocker came or went, so the ways in which items fall must be worked out again.
    bool blockerChanged = false;

    GameBoardData& cellAt(IntCoord pos) { return gameBoardMap[pos]; }
    const GameBoardData& cellAt(IntCoord pos) const { return gameBoardMap[pos]; }
    GameItemData& itemAt(IntCoord pos) { return gameItemMap[pos]; }
    const GameItemData& itemAt(IntCoord pos) const { return gameItemMap[pos]; }

    // These take any position.
    bool isPosValid(IntCoord pos) const { return gameBoardMap.contains(pos); }
    bool isUsed(IntCoord pos) const { return isPosValid(pos) && cellAt(pos).isUsed; }
    bool isItemInTile(IntCoord pos) const { return isUsed(pos) && itemAt(pos).isUsed; }
    bool isItemCanMoved(IntCoord pos) const { return isPosValid(pos) && itemAt(pos).canBeSwap(); }
    bool tileNextToEachOther(IntCoord a, IntCoord b) const {
        return isPosValid(a) && isPosValid(b) && areNeighbours(a, b);
    }
    GameItemData* getGameItemAt(IntCoord pos) { return isPosValid(pos) ? &itemAt(pos) : nullptr; }
    const GameItemData* getGameItemAt(IntCoord pos) const { return isPosValid(pos) ? &itemAt(pos) : nullptr; }
    /// The colour with which the item would take part in a match, if any.
    Colour getColorOfGameItem(IntCoord pos) const {
        return isPosValid(pos) && itemAt(pos).canBeCoverByMatch() ? itemAt(pos).color : Colour::None;
    }
    /// Whether this colour here would complete a run of three.
    bool checkMatchQuick(IntCoord pos, Colour colour) const;

    /// Whether a wall or fence of either cell stands between this cell and a neighbour that is on the board.
    bool isFenced(IntCoord pos, TileSide side) const {
        return cellAt(pos).fence.hasSide(side) || cellAt(neighbour(pos, side)).fence.hasSideOpposite(side);
    }
    bool canTouchSpecialItem(IntCoord pos) const { return isLineOrWrap(itemAt(pos).special); }
    bool isConveyorFloorConveyorEnable(IntCoord pos) const { return cellAt(pos).conveyorFloor != TileConst::None; }
    bool isFlipFloorFlipEnable(IntCoord pos) const { return cellAt(pos).flipFloor != TileConst::None; }
    bool isCrownFlyEnable(IntCoord pos) const;
    /// Whether a collect floor lies here, with a piece of its colour on it that no lock or cover holds.
    bool isCollectFloorCollectEnable(IntCoord pos) const;
    /// Whether a wall or fence runs through the inside of a rectangle, given by two cells that belong to it.
    bool areaDevidedByRope(IntCoord topLeft, IntCoord bottomRight) const;

    // Whether the level has a feature at all. The first answer stands for the whole level.
    bool isCollectFloorEnable() const;
    bool isConveyorFloorEnable() const;
    bool isFlipFloorEnable() const;
    bool isDandelionEnable() const;
    bool isCrownEnable() const;

    // Whether a feature has work to do now.
    bool isCollectFloorCollectEnable() const;
    bool isDandelionFlyEnable() const;
    bool isCrownFlyEnable() const;

    int getItemAmountByItemType(GameItemType type) const;
    int getIngredientsOnScreen() const { return getItemAmountByItemType(GameItemType::Ingredient); }
    /// Whether a poison bottle, the source of venom, stands on the board.
    bool hasOctopus() const { return getItemAmountByItemType(GameItemType::PoisonBottle) > 0; }
    bool isItemAllStable() const;
    /// The plain pieces that may be moved.
    std::vector<GameItemData*> getMoveAnimalNormalItem();

    /// The commonest colour, which a colour bomb takes when it is given none. The lowest wins a tie.
    Colour getBirdEliminateColor() const;
    /// What a colour bomb of this colour takes.
    std::vector<IntCoord> getPosListOfColor(Colour colour) const;
    std::vector<GameItemData*> getAimsForBird(Colour colour);
    /// What a column blast from here takes: those below, then those above, nearest first.
    std::vector<GameItemData*> getCloumnDestructibleItems(IntCoord pos);

    /// The first item that passes a test, on the board or in one of its holes; or null.
    template <typename Test>
    GameItemData* getItem(Test test) {
        for (GameItemData& item : gameItemMap) {
            if (test(item)) return &item;
        }
        return nullptr;
    }

    /// The items on the board that pass a test.
    template <typename Test>
    std::vector<GameItemData*> getItems(Test test) {
        std::vector<GameItemData*> found;
        for (GameItemData& item : gameItemMap) {
            if (item.isUsed && test(item)) found.push_back(&item);
        }
        return found;
    }

    /// The cells that pass a test, holes included.
    template <typename Test>
    std::vector<GameBoardData*> getBoards(Test test) {
        std::vector<GameBoardData*> found;
        for (GameBoardData& cell : gameBoardMap) {
            if (test(cell)) found.push_back(&cell);
        }
        return found;
    }

    /// The neighbours on the board, in side order, that pass `test(item)` or `test(item, side)`.
    template <typename Test>
    std::vector<GameItemData*> getSideItems(IntCoord pos, Test test) {
        std::vector<GameItemData*> found;
        for (TileSide side : kSides) {
            GameItemData* item = getGameItemAt(neighbour(pos, side));
            if (!item || !item->isUsed) continue;
            if constexpr (requires { test(*item, side); }) {
                if (test(*item, side)) found.push_back(item);
            } else {
                if (test(*item)) found.push_back(item);
            }
        }
        return found;
    }

    /// Works out again whether the item blocks its cell. Returns `blockerChanged`.
    bool checkItemBlock(IntCoord pos);
    /// Makes the cell a part of a flower or, given `None`, empties it.
    void checkRafflesia(IntCoord pos, Rafflesia::Type part);

    /// These write over the records in place, so pointers to slots stay good.
    void replaceGameItemMap(const Grid<GameItemData>& items) { gameItemMap = items; }
    void replaceGameBoardMap(const Grid<GameBoardData>& cells) { gameBoardMap = cells; }

private:
    mutable std::optional<bool> collectFloorCache_;
    mutable std::optional<bool> conveyorFloorCache_;
    mutable std::optional<bool> flipFloorCache_;
    mutable std::optional<bool> dandelionCache_;
    mutable std::optional<bool> crownCache_;
};
