#pragma once

class GameBoardLogic;
struct GameItemData;
struct IntCoord;

/// Moves falling items frame by frame. An item's data is already in the cell it falls into; its offset
/// shrinks to zero, and then it lands, falls on or waits to pass a portal.
class FallingItemExecutorLogic {
public:
    /// A diagonal move takes a fixed time, whatever the speed of falling.
    static constexpr int kSlideFrames = 8;

    /// Shows the new falls to the view and steps every fall once. Returns whether there was any.
    static bool update(GameBoardLogic& board);

    /// Brings an item to rest in its cell.
    static void land(GameItemData& item);

    /// Ends a fall that is still on its way into this cell. That happens when its item was destroyed while falling
    /// was paused; left alone, it would push the cell's next item too.
    static void dropFallInto(GameBoardLogic& board, IntCoord pos);
};
