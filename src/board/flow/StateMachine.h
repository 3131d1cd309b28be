#pragma once

#include <array>
#include <memory>
#include <optional>

class GameBoardLogic;
class GameState;

enum class GameStateId { Waiting, Swap, FallingMatch, UseProp };

/// Decides, frame by frame, what the board may do: wait for the player, play a swap, apply a booster,
/// or let pieces fall and match until the turn is over. It does nothing until `initState`.
class StateMachine {
public:
    static std::unique_ptr<StateMachine> create(GameBoardLogic& board);

    explicit StateMachine(GameBoardLogic& board);
    ~StateMachine();

    /// Starts play. A level begins by falling and matching, like a turn without a move.
    void initState();

    /// Switches at once. A state that wants to leave asks instead, and is left at the next `update`.
    void changeState(GameStateId id);

    void update(float dt);

    /// The turn is over; `playOn` is false when the level ends with it.
    void afterRefreshStable(bool playOn);

    /// Nothing falls, breaks or blasts any more.
    void boardStableHandler();

    /// A swap record was queued. Heard only while waiting.
    void onStartSwap();

    std::optional<GameStateId> currentState() const { return currentId_; }

private:
    GameState* current();

    std::array<std::unique_ptr<GameState>, 4> states_;  // indexed by GameStateId
    std::optional<GameStateId> currentId_;
};
