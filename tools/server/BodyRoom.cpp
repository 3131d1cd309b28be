#include "server/BodyRoom.h"

#include <algorithm>

namespace server {

bool BodyRoom::hold(std::size_t bytes) {
    if (bytes <= held_) return true;
    if (!share_.take(bytes - held_)) return false;
    held_ = bytes;
    return true;
}

bool BodyRoom::makeRoom(BodyString& body, std::size_t needed, std::size_t largest) {
    needed = std::min(needed, largest);
    if (needed <= body.capacity()) return true;
    const std::size_t room = std::min(std::max(needed, 2 * body.capacity()), largest);
    if (!hold(room)) return false;
    // reserve() may give the string more than it is asked for, such as twice what it had. A new string is given what
    // it asks for, or a little more where it is small: that is taken too.
    BodyString grown;
    grown.reserve(room);
    grown.append(body);
    body.swap(grown);
    return hold(body.capacity());
}

void BodyRoom::drop(BodyString& body) {
    BodyString().swap(body);
    share_.giveBack(held_);
    held_ = 0;
}

}  // namespace server
