#pragma once

namespace drive {

class Driver;

/// Spends exactly so many ticks on random taps, drags and back keys. Some of the taps are aimed at buttons, so that it
/// gets about. The same seed gives the same mischief.
void playLikeAMonkey(Driver& driver, int ticks);

}  // namespace drive
