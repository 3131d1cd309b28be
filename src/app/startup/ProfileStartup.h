#pragma once

/// The steps of start-up that concern the player. Both need the tables and the level catalogue.
namespace zun {

/// Loads the profile and what depends on it, welcomes a new player, and applies the rules of a new day.
void loadProfile();

/// If the profile asks for it, adds up the stars that the saved scores have earned.
void recountStars();

}  // namespace zun
