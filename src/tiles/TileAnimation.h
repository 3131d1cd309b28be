#pragma once

#include <functional>
#include <vector>

#include "board/model/GameBoardActionDataSet.h"

class TileStage;

/// What a step asks of a tile. The same values key a kind's skeletons, particle groups and sounds.
enum class TileState {
    None = 0,
    Normal = 1,  ///< Key only: the usual skeleton.
    Show = 2,
    Bomb = 3,
    Recover = 4,
    Broken = 5,  ///< Hit or destroyed.
    Sleep = 6,
    Active = 7,
    Color = 8,
    Bonus = 9,    ///< Key only: the skeleton of the bonus round.
    Effect = 10,  ///< Key only: the kind's main particle group and sound.
    Attack = 12,
    Move = 13,
};

/// One step in the queue of a tile sprite.
///
///     sprite->broken(TileAnimation().setCoord(cell).setStage(view).setAction(record).setOnCompleted(done));
struct TileAnimation {
    using State = TileState;
    using Callback = std::function<void(State)>;

    IntCoord from{0, 0};
    IntCoord to{0, 0};
    State state = State::None;  ///< Set by the operation that queues the step.
    int times = 1;              ///< The plays that have yet to start.
    Colour color = Colour::None;
    TileStage* stage = nullptr;  ///< Outlives the sprites on it.
    ActionHandle action;         ///< The record that the step plays for.
    std::vector<Callback> callbacks;

    TileAnimation& setCoord(IntCoord cell);
    TileAnimation& setCoord(IntCoord fromCell, IntCoord toCell);
    TileAnimation& setTimes(int plays);
    TileAnimation& setColor(Colour colour);
    TileAnimation& setStage(TileStage& view);
    TileAnimation& setAction(GameBoardActionDataSet& record);
    /// These replace the first callback, if there is one.
    TileAnimation& setOnCompleted(std::function<void()> callback);
    TileAnimation& setCallback(Callback callback);

    IntCoord vector() const { return to - from; }
    /// Takes on the other's plays and callbacks.
    void merge(const TileAnimation& other);
    /// Runs the callbacks, in order.
    void operator()() const;
};
