/*
 * Judges swaps, carries them out and lists the possible ones. `SwapedItemAndMatch` tries the pair
 * as a combination of specials first, and only then as an ordinary match. An ordinary match is
 * tested by really exchanging the two pieces and looking for runs, and the exchange is undone
 * unless it both makes a run and was asked for. `calculatePossibleSwap` takes the same path with
 * `doSwap` false, so a trial has to leave the pieces as it found them.
 */
#include "board/rules/matching/SwapItemLogic.h"

#include <algorithm>

#include "board/GameBoardLogic.h"
#include "board/modes/GameMode.h"
#include "board/rules/falling/FallingItemLogic.h"
#include "board/rules/matching/MatchItemLogic.h"
#include "board/rules/matching/SpecialMatchLogic.h"

namespace {

// Swaps only the `MovableItemData` part. The rest of each item stays with its cell.
void exchange(GameItemData& a, GameItemData& b) {
    std::swap<MovableItemData>(a, b);
}

/// Whether the piece that came from `origin` makes a run where it now stands.
bool makesRun(GameBoardLogic& board, IntCoord pos, IntCoord origin, SwapItemLogic::Moves* moves) {
    std::vector<IntCoord> cells;
    if (!MatchItemLogic::checkMatchStep1(board, pos, board.itemAt(pos).color, false, &cells)) return false;
    if (moves) {
        // The move lists the run's other cells and the cell the piece comes from, not the one it
        // lands on. The offset is the piece's step: from column 3 to column 4 it is one to the
        // right.
        cells.push_back(origin);
        moves->push_back({std::move(cells), pos - origin});
    }
    return true;
}

}  // namespace

SwapVerdict SwapItemLogic::canBeSwaped(const BoardMap& board, IntCoord from, IntCoord to) {
    if (!board.tileNextToEachOther(from, to) || !board.itemAt(from).canBeSwap() || !board.itemAt(to).canBeSwap()) {
        return SwapVerdict::No;
    }
    // The result can be dereferenced because the cells were found to be neighbours above, so one
    // of the sides leads from one to the other.
    const TileSide side = *std::ranges::find(kSides, to - from, stepAcross);
    return board.isFenced(from, side) ? SwapVerdict::Fenced : SwapVerdict::Yes;
}

bool SwapItemLogic::SwapedItemAndMatch(GameBoardLogic& board, IntCoord from, IntCoord to, bool doSwap, Moves* moves) {
    if (SpecialMatchLogic::trySwapedSpecialItem(board, from, to, doSwap)) {
        if (moves) moves->push_back({{from, to}, from - to});
        return true;
    }
    if (!trySwapedMatchItem(board, from, to, doSwap, moves)) return false;
    if (doSwap) {
        board.gameMode->afterSwap(from);
        board.gameMode->afterSwap(to);
    }
    return true;
}

bool SwapItemLogic::trySwapedMatchItem(GameBoardLogic& board, IntCoord from, IntCoord to, bool doSwap, Moves* moves) {
    GameItemData& first = board.itemAt(from);
    GameItemData& second = board.itemAt(to);
    // Exchanging two equal colours can't make a new run.
    if (first.color == second.color) return false;

    exchange(first, second);
    // Both ends are tested before the results are joined, so `moves` gets an entry for each end
    // that makes a run.
    const bool runAtFrom = makesRun(board, from, to, moves);
    const bool runAtTo = makesRun(board, to, from, moves);
    const bool stands = runAtFrom || runAtTo;
    if (stands && doSwap) {
        first.needUpdate = second.needUpdate = true;
        // The runs are only detected here. Forming and applying the groups is left to the match
        // pass over these points.
        board.addNeedCheckMatchPoint(from);
        board.addNeedCheckMatchPoint(to);
    } else {
        exchange(first, second);
    }
    return stands;
}

void SwapItemLogic::swapItemData(GameBoardLogic& board, IntCoord a, IntCoord b, bool recheck) {
    GameItemData& first = board.itemAt(a);
    GameItemData& second = board.itemAt(b);
    exchange(first, second);
    first.needUpdate = second.needUpdate = true;
    // A moved lamp changes what is blocked, so both cells are checked again before the falling map
    // is updated.
    if (recheck && (first.isLamp() || second.isLamp())) {
        board.checkItemBlock(a);
        board.checkItemBlock(b);
        FallingItemLogic::preUpdateHelpMap(board);
    }
}

SwapItemLogic::Moves SwapItemLogic::calculatePossibleSwap(GameBoardLogic& board) {
    Moves moves;
    for (IntCoord from : kAllCells) {
        // Looking only right and down visits each neighbouring pair once.
        for (TileSide side : {TileSide::Right, TileSide::Bottom}) {
            const IntCoord to = neighbour(from, side);
            if (canBeSwaped(board, from, to) == SwapVerdict::Yes) SwapedItemAndMatch(board, from, to, false, &moves);
        }
    }
    return moves;
}
