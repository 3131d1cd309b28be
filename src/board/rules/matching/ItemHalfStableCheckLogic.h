#pragma once

class GameBoardLogic;

/// Looks after items that have just landed: they bounce in the frame they land, and are tested for a match in the next.
class ItemHalfStableCheckLogic {
public:
    /// Makes every landed item idle and a need-check point. Returns whether there was one.
    static bool checkAllMap(GameBoardLogic& board);
    static void checkElasticAnimation(GameBoardLogic& board);
    /// A match pass over the whole board, for features that move pieces without a fall. Returns whether it found a run.
    static bool checkAllMapWithNoMove(GameBoardLogic& board);
};
