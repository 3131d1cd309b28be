/*
 * Answers questions about levels from the catalogue and the player's saved profile, and keeps no
 * state of its own.
 */
#include "screens/map/MapLevels.h"

#include "player/profile/UserManager.h"

namespace mapLevels {

bool exists(int level) {
    return LevelCatalogue::instance().getMeta(level) != nullptr;
}

int nearest(int level) {
    return LevelCatalogue::instance().nearest(level);
}

int top() {
    return nearest(UserManager::instance().topLevel());
}

bool isTutorialComplete() {
    return UserManager::instance().userRef().isFirstMapTeachingComplete;
}

}  // namespace mapLevels
