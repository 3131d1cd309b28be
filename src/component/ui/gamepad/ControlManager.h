#pragma once

#include <map>

#include "component/SingletonT.h"
#include "engine/base/Geometry.h"

namespace cc {

/// What the on-screen joysticks and skill buttons are doing, by the ids their layouts give them, for a game to poll.
class ControlManager : public SingletonT<ControlManager> {
public:
    struct State {
        bool pressed = false;
        /// Where a stick points, at most 1 long.
        engine::Vec2 direction{0, 0};
    };

    void setState(int id, State state) { states_[id] = state; }
    State getState(int id) const { return states_.contains(id) ? states_.at(id) : State{}; }

private:
    std::map<int, State> states_;
};

}  // namespace cc
