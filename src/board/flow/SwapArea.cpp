/*
 * Works out which cells a planted move would use and whether the board allows it. The constructor
 * fixes the geometry once, and the `isValide` checks then read the board without changing it.
 */
#include "board/flow/SwapArea.h"

#include <algorithm>

#include "board/model/BoardMap.h"

namespace {

bool isBombWithPartner(const GameItemData& bomb, const GameItemData& partner) {
    return bomb.special == Special::ColourBomb && bomb.canBeSwap() && partner.canBeSwap() &&
           (partner.special == Special::ColourBomb || partner.isMatchable());
}

}  // namespace

SwapArea::SwapArea(IntCoord target, Shape shape, TileSide from) : target(target), from(from) {
    const IntCoord moving = neighbour(target, from);
    const IntCoord ahead = target - moving;
    const IntCoord right{ahead.col, -ahead.row};
    switch (shape) {
        case Shape::T: cells = {moving, target + right, target - right}; break;
        case Shape::L: cells = {moving, target + right * 2, target + right}; break;
        case Shape::RL: cells = {moving, target - right * 2, target - right}; break;
        case Shape::I: cells = {moving, target + ahead * 2, target + ahead}; break;
    }
}

// The target's own piece need not be matchable, as it only has to make way.
bool SwapArea::isValide(const BoardMap& board) const {
    const auto canMatch = [&](IntCoord pos) { return board.isPosValid(pos) && board.itemAt(pos).isMatchable(); };
    return std::ranges::all_of(cells, canMatch) && board.isItemCanMoved(cells.front()) &&
           board.isItemCanMoved(target) && !board.isFenced(target, from);
}

// Two refreshable items will do because the reshuffle can change them; otherwise a bomb must be
// there already, on either side.
bool SpecialSwapArea::isValide(const BoardMap& board) const {
    if (!board.isPosValid(cell) || !board.isPosValid(partner()) || board.isFenced(cell, partnerSide)) return false;
    const GameItemData& a = board.itemAt(cell);
    const GameItemData& b = board.itemAt(partner());
    return (a.isRefreshable() && b.isRefreshable()) || isBombWithPartner(a, b) || isBombWithPartner(b, a);
}
