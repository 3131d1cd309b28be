#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "board/model/MessageSink.h"
#include "board/model/PlayKinds.h"
#include "board/model/RandomSource.h"

/// How fast items fall, in board units a frame. The simulator uses the defaults: keep the game's table the same.
struct FallSpeeds {
    float fallStartSpeed = 8.0f;
    float fallAcceleration = 0.6f;
    float fallMaxSpeed = 20.0f;
    float passStartSpeed = 8.0f;  ///< Out of a producer or a portal.
};

/// What a board needs of the program around it. It is given when the board is created, and outlives it.
class BoardServices : public MessageSink {
public:
    /// The stream for every draw that decides play and is not the board's own `RandomObject`'s.
    virtual RandomSource& outcomes() = 0;
    /// The stream for draws that only change what is seen or heard.
    virtual RandomSource& looks() = 0;
    /// Calendar time in seconds. It seeds a level that has no seed of its own.
    virtual std::int64_t now() const = 0;

    virtual FallSpeeds fallSpeeds() const = 0;
    /// Plays an effect once, at full volume. The files are named in BoardSounds.h.
    virtual void playSound(std::string_view file) = 0;
    /// The hint keeps out of a tutorial's way.
    virtual bool isTutorialRunning() const = 0;

    /// The boosters chosen before the level and not yet applied, in ascending order.
    virtual std::vector<PropId> selectedPrevProps() const = 0;
    virtual void deselectPrevProp(PropId id) = 0;

    /// For analytics: a booster took effect.
    virtual void countPropUse(PropId id) = 0;
    virtual void countRevive() = 0;
};
