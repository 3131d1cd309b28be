#pragma once

#include <string>

/// What the screens call the player. Both texts are shortened to fit, and what the profile lacks is made up and saved.
namespace playerName {

/// The social network's name while they are logged in, else their nickname.
std::string toShow();
/// The host's user id, else the number of their first nickname.
std::string idToShow();

}  // namespace playerName
