#pragma once

#include <string>

/// The rules that go by the player's calendar. The loader applies both once, after the profile is loaded, so a game
/// left running past midnight sees the new day at its next start.
namespace daily {

/// On a later day than that of the last start, counts a day played and clears the daily counters and marks.
void initDay();
/// Allows today's sign-in reward unless it has been claimed. A missed day, or a finished week, starts again at day 1.
void initSign();

/// A day number as `UserManager::setNextSignInDate` takes it.
std::string signInDateText(int dayNumber);

}  // namespace daily
