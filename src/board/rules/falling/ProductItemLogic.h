#pragma once

#include "board/model/GameItemData.h"

class GameBoardLogic;
class LevelConfig;

/// Decides what a producer cell makes next: a plain piece, a special, an ingredient, an item of a drop rule
/// or the next of its own list. Ingredients and drop rules are paced by the player's moves.
class ProductItemLogic {
public:
    /// Call after the mode's set-up, which fixes the number of ingredients.
    static void init(GameBoardLogic& board, const LevelConfig& config);

    /// The next item of the producer at `pos`.
    static GameItemData product(GameBoardLogic& board, IntCoord pos);

    /// Whether this turn's cascade has gone on for so long that it may be feeding itself: producers of specials, a
    /// spout of one colour, too few colours. Until the turn ends, producers then make plain pieces only and dandelions
    /// hold their seeds. If that does not stop it, the pieces come in every colour.
    static bool isRunaway(const GameBoardLogic& board);

    /// `None` for a kind that cannot be dropped.
    static GameItemType typeOfDropItem(TileConst id);

    /// Counts one move of the player.
    static void addStep(GameBoardLogic& board);

    /// Arms production of `type`, and restarts the wait for it. Only ingredients take notice.
    static void shoundCome(GameBoardLogic& board, GameItemType type);
    static void resetStep(GameBoardLogic& board, GameItemType type);
};
