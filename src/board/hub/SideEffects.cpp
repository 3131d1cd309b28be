// GameBoardLogic: the sides of cells that matches and blasts have reached.

#include "board/GameBoardLogic.h"

void GameBoardLogic::countItemEffectSideForSwap() {
    for (IntCoord pos : kAllCells) {
        // A group number other than 0 means that the cell belongs to a match.
        if (matchGroupMap[pos] != 0) addItemEffectSide(pos, TileSide::All, true);
    }
}

void GameBoardLogic::addItemEffectSide(IntCoord pos, TileSide sides, bool withNeighbours) {
    // Only the starting cell's lock is checked. A locked neighbour still receives its side.
    if (!isPosValid(pos) || itemAt(pos).hasLock()) return;
    _addItemEffectSide(pos, sides);
    if (!withNeighbours) return;
    for (TileSide side : kSides) {
        // The shared edge is recorded from both cells: a blast through the right side of one marks
        // the left side of the next.
        if (includesSide(sides, side)) _addItemEffectSide(neighbour(pos, side), opposite(side));
    }
}

// Undoes an add that included the neighbours, so it should be given the same sides.
void GameBoardLogic::subItemEffectSide(IntCoord pos, TileSide sides, bool clearMark) {
    if (!isPosValid(pos) || itemSideEffectMap.empty(pos)) return;
    _subItemEffectSide(pos, sides, clearMark);
    for (TileSide side : kSides) {
        if (includesSide(sides, side)) _subItemEffectSide(neighbour(pos, side), opposite(side), clearMark);
    }
}

void GameBoardLogic::_addItemEffectSide(IntCoord pos, TileSide sides) {
    if (isPosValid(pos)) itemSideEffectMap.add(pos, sides);
}

void GameBoardLogic::_subItemEffectSide(IntCoord pos, TileSide sides, bool clearMark) {
    if (!isPosValid(pos)) return;
    itemSideEffectMap.sub(pos, sides);
    // The mark goes only when no side is left and the cell is in no match.
    if (clearMark && itemSideEffectMap.empty(pos) && matchGroupMap[pos] == 0) sideEffectMarkMap[pos] = 0;
}
