#pragma once

#include "board/model/ItemKinds.h"

class GameBoardLogic;
struct GameItemData;

/// The score tables, and the combo: the number of match groups since the turn began.
class ScoreCountLogic {
public:
    static void addScoreToTotal(GameBoardLogic& board, int points);

    /// What an item is worth to a blast, before the blast's multiplier.
    static int getItemDestroyBaseScore(GameItemType type);
    /// What a special adds to the match that sets it off.
    static int getScoreWithItemBomb(const GameItemData& item);
    /// The bonus of a match that makes this special.
    static int getScoreWithSpecialTypeCombine(Special made);

    static int getComboWithCount(const GameBoardLogic& board, int groups);
    /// Plays a sound that rises with the combo.
    static void addCombo(GameBoardLogic& board, int groups);
    /// Praises a long combo and starts again from 0. Does nothing unless the level is being played.
    static void endCombo(GameBoardLogic& board);
};
