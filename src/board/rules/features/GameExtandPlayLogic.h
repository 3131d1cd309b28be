#pragma once

#include <functional>

class GameBoardLogic;
struct IntCoord;

/// The board's own moves at the end of a turn.
///
/// Each feature decides at once, queues records on the general list and returns how many. Every record calls
/// `done` once, when `FeatureActions` finishes it.
class GameExtandPlayLogic {
public:
    using Done = std::function<void()>;

    // Floors
    static int dye(GameBoardLogic& board, const Done& done);
    static int collect(GameBoardLogic& board, const Done& done);
    static int conveyor(GameBoardLogic& board, const Done& done);
    static int flip(GameBoardLogic& board, const Done& done);
    static int swapWormHoles(GameBoardLogic& board, const Done& done);
    static int growMoss(GameBoardLogic& board, const Done& done);

    // Blockers
    static int checkCrystalChangeColor(GameBoardLogic& board, const Done& done);
    static int checkVenomSpread(GameBoardLogic& board, const Done& done);
    static int checkBlackCuteBallList(GameBoardLogic& board, const Done& done);
    static int transferFurballs(GameBoardLogic& board, const Done& done);

    // Mechanisms and collectables
    static int rechargeBatteries(GameBoardLogic& board, const Done& done);
    static int releaseMagicLamps(GameBoardLogic& board, const Done& done);
    static int flyDandelion(GameBoardLogic& board, const Done& done);
    /// Their records call nothing: they set the board going again themselves.
    static int collectSeaAnimals(GameBoardLogic& board);
    static int flyCrown(GameBoardLogic& board, const Done& done);
    static int explore(GameBoardLogic& board, const Done& done);

    // Hits on layered blockers, at any time of the turn.
    /// The side effect of destroying an item: snow loses a layer, and a dug-out jewel is paid and reported.
    static void itemDestroyHandler(GameBoardLogic& board, IntCoord pos);
    /// One level off a dig block. `scale` multiplies the points; 0 counts as 1.
    static void decreaseDigJewel(GameBoardLogic& board, IntCoord pos, float scale, bool noScore);
    static void decreaseDigGround(GameBoardLogic& board, IntCoord pos, float scale, bool noScore);
};
