#pragma once

#include <functional>

#include "common/LevelCatalogue.h"
#include "component/SingletonT.h"

namespace zun {

/// How an offer's dialog leads on to a level without knowing the level-start form, which is built on top of it.
/// The form registry connects it; until then it leads nowhere.
class LevelStartDoor : public cc::SingletonT<LevelStartDoor> {
public:
    std::function<void(int level)> onOpen;
};

/// As a tap on that level's button of the map does. A top level beyond the catalogue's last leads to the last.
inline void openLevelStart(int level) {
    const LevelCatalogue& catalogue = LevelCatalogue::instance();
    level = catalogue.nearest(level);
    if (!catalogue.getMeta(level)) return;
    if (const auto& onOpen = LevelStartDoor::instance().onOpen) onOpen(level);
}

}  // namespace zun
