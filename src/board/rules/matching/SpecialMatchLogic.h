#pragma once

#include "board/model/IntCoord.h"
#include "board/model/ItemKinds.h"

class GameBoardLogic;

/// What happens when two specials are swapped together, or a colour bomb (a "bird") with any coloured piece.
/// Each combination queues its destruction plans and credits its orders.
class SpecialMatchLogic {
public:
    /// Whether the two cells make a combination. With `doSwap` it is started.
    static bool trySwapedSpecialItem(GameBoardLogic& board, IntCoord from, IntCoord to, bool doSwap);

    static void birdAndBird(GameBoardLogic& board, IntCoord bomb, IntCoord partner);
    static void birdAndWrap(GameBoardLogic& board, IntCoord bomb, IntCoord partner);
    static void birdAndLine(GameBoardLogic& board, IntCoord bomb, IntCoord partner);
    static void birdAndButterfly(GameBoardLogic& board, IntCoord bomb, IntCoord partner);
    static void birdAndColor(GameBoardLogic& board, IntCoord bomb, IntCoord partner);
    /// Sets a special off on its own, as a swap with something that matches every colour would.
    static void magicColorSwapBomb(GameBoardLogic& board, IntCoord pos);

    // These are centred on the cell that the player moved a piece onto.
    static void lineAndLine(GameBoardLogic& board, IntCoord centre, IntCoord other);
    static void wrapAndLine(GameBoardLogic& board, IntCoord centre, IntCoord other);
    static void wrapAndWrap(GameBoardLogic& board, IntCoord centre, IntCoord other);
    static void lineAndButterfly(GameBoardLogic& board, IntCoord centre, IntCoord other);
    static void wrapAndButterfly(GameBoardLogic& board, IntCoord centre, IntCoord other);
    static void butterflyAndButterfly(GameBoardLogic& board, IntCoord centre, IntCoord other);
};
