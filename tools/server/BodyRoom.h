#pragma once

#include <cstddef>
#include "server/BodyString.h"
#include "server/Budget.h"

namespace server {

/// What a request's body holds of the budget. Its string is given room only once the budget has given it, so that the
/// body never holds more than it was given. One thread at a time.
class BodyRoom {
public:
    explicit BodyRoom(Budget::Share& share) : share_(share) {}

    /// Room for `bytes` in all, taken before the body comes. False, and nothing taken, if the budget has not that
    /// much left.
    bool hold(std::size_t bytes);
    /// Gives `body` room for `needed` bytes, but never more than `largest`. The room doubles as the body grows, so
    /// that a body that comes in small pieces is copied a few times only. False if the budget has not that much left.
    bool makeRoom(BodyString& body, std::size_t needed, std::size_t largest);
    /// Empties `body`, and gives its room back.
    void drop(BodyString& body);

private:
    Budget::Share& share_;
    std::size_t held_ = 0;
};

}  // namespace server
