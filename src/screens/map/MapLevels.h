#pragma once

#include "common/LevelCatalogue.h"
#include "player/offers/BankManager.h"
#include "player/offers/TreatManager.h"

/// The levels at which something happens on the map.
namespace mapLevels {

/// Arriving here ends the first-map tutorial.
inline constexpr int kWelcome = LevelCatalogue::kTeachingLevelCount + 1;
inline constexpr int kRating = kWelcome + 1;
inline constexpr int kTreatStart = TreatManager::kUnlockLevel;
inline constexpr int kFirstSignIn = 18;
/// The seasonal packs and the piggy bank.
inline constexpr int kFirstOffers = BankManager::kUnlockLevel;

bool exists(int level);
/// The nearest level that the catalogue has.
int nearest(int level);
/// The player's top level, as far as the catalogue goes: a save may come from a game with more levels.
int top();
bool isTutorialComplete();

}  // namespace mapLevels
