#pragma once

namespace drive {
class Driver;
}

namespace soak {

/// Shows that the screen is not dead: from wherever the game is, gets by touches and the back key alone to a map whose
/// settings button works. A level on the way must first take input again, or end. Throws `drive::Failure` if it can't.
void findTheWayHome(drive::Driver& game);

}  // namespace soak
