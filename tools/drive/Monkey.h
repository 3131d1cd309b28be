#pragma once

namespace drive {

class Driver;

/// Spends exactly so many ticks on random taps, drags and back keys. Some of the taps are aimed at buttons and some of
/// the drags are good moves, so that it gets about. The same seed gives the same mischief.
void playLikeAMonkey(Driver& driver, int ticks);

/// Taps one of the buttons of the topmost form, or anywhere if it shows none.
void pressAnyButton(Driver& driver);
/// What the tutorial asks for, or else the bot's move; with neither to be had, a tap anywhere.
void makeAGoodMove(Driver& driver);

}  // namespace drive
