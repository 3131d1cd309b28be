#pragma once

#include <map>
#include <string>
#include <string_view>

#include "player/profile/UserLists.h"

namespace zun {

/// A cloud save that has been pulled. A top level of 0 means that there is none.
struct StorageDataKit {
    int topLevelId = 0;
    int primaryCurrency = 0;    ///< Gems.
    int secondaryCurrency = 0;  ///< Coins.
    int totalStarCount = 0;     ///< Counted from the scores.
    bool isRemoveAd = false;
    bool isLoginInFBFirstTime = true;
    LevelScores scores;
    std::map<ItemType, int> props;
    /// Tells this save from any other that the cloud may hold: the same text always gives the same fingerprint.
    std::string fingerprint;
};

/// The local profile as the JSON object that the cloud keeps.
std::string buildUserDefaultInfoJson();
/// A member that is absent or of the wrong type keeps its default. Text that is no JSON object is logged.
StorageDataKit parseUserDefaultInfo(std::string_view text);
/// Sixteen hexadecimal digits, never empty, which stay the same from one build and machine to the next.
std::string fingerprintOf(std::string_view text);

}  // namespace zun
