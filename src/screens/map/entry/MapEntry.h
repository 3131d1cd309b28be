#pragma once

#include <functional>

#include "engine/scene/Node.h"

class MapAvatar;
class ScrollMap;

namespace zun {
class UIFormMainMenu;
}

/// How the player comes to stand on their top level when the map opens.
enum class Arrival { AlreadyThere = 0, NewLevel = 1 };

/// What plays out when the map opens, before the player may touch it.
///
/// After a first win: the passed level's stars, the treat event's step, the opening of the next level and the avatar's
/// walk to it. Otherwise the avatar is simply there. Until the first-map tutorial is complete, that takes over.
class MapEntry : public engine::Node {
public:
    using Completion = std::function<void(int level, Arrival arrival)>;

    /// Settles what the saved state asks of this entry; call it before the map is built. It takes up again a sequence
    /// that was cut short by quitting, and drops those that the profile or the catalogue has no place for.
    static void checkSaveData();

    MapEntry(zun::UIFormMainMenu& form, ScrollMap& map);

    /// Brings the view to where it begins, too. The completion is called once, maybe at once.
    void unLockNewLevel(Completion completion);
    MapAvatar* avatar() const { return avatar_; }

private:
    void runTutorial(bool isNewLevel);
    void showPassedLevel();
    void startNextLevelLogical();
    void arrive();
    void handBackControls() const;

    zun::UIFormMainMenu& form_;
    ScrollMap& map_;
    const int level_;
    MapAvatar* avatar_ = nullptr;
    Completion completion_;
};
