#pragma once

namespace zun {

/// Tells the player that giving the level up has cost its life, and goes on to the map when they have read that.
void leaveWithLostLife();

}  // namespace zun
