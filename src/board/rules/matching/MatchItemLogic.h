#pragma once

#include <span>
#include <vector>

#include "board/model/IntCoord.h"
#include "board/model/ItemKinds.h"

class GameBoardLogic;

/// Finds runs of three or more and turns them into match groups; then applies the groups, leaving a special where
/// one is due and marking the other pieces as matched. `DestroyItemLogic` removes those.
///
/// Four in a line leave a blaster that fires across that line, two crossing runs a wrap, five a colour bomb.
class MatchItemLogic {
public:
    /// The match pass over the board's need-check points, which it uses up. Returns whether it found a run.
    static bool checkPossibleMatch(GameBoardLogic& board);
    /// The same pass over any cells.
    static bool checkMatchesAt(GameBoardLogic& board, std::span<const IntCoord> cells);

    /// Whether a run of `colour` that no group holds yet passes through `pos`. With `combine` it joins the groups.
    /// `others` receives its other cells; of two crossing runs, those of the horizontal one.
    static bool checkMatchStep1(GameBoardLogic& board, IntCoord pos, Colour colour, bool combine,
                                std::vector<IntCoord>* others = nullptr);

    /// Where a group's special and score appear: the cell the player swapped, else a random one.
    /// `kNoCell` for a group none of whose pieces a match may remove.
    static IntCoord calculateSpecialMergePos(GameBoardLogic& board, int group);

private:
    static void _MatchSuccessAndMix(GameBoardLogic& board);
};
