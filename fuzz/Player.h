#pragma once

namespace fuzz {

/// The steps of start-up that concern the player, with the game's own tables.
void startPlayer();

/// Calls on what the screens show of the profile and the offers, and changes it as play would.
void usePlayer();

}  // namespace fuzz
