#pragma once

#include <optional>
#include <string>

#include "screens/map/pages/LevelButton.h"
#include "support/component/Content.h"
#include "support/journey/Journey.h"

class ScrollMap;
class UserManager;

/// The map screen, and the ways to come to it.
class MapJourney : public support::Journey {
protected:
    /// A catalogue of so many plain levels, in place of the campaign.
    void useLevels(int count);
    /// Starts the game, as far as the title, for a player who has finished the first-map tutorial.
    void startAt(int topLevel);
    /// Opens the map as the game does after the first win of the level below the top one.
    void arriveAfterWin();
    /// Waits until the map takes touches, with no pop-up over it.
    void untilFree();

    static UserManager& user();
    static ScrollMap& map();
    /// Ends the test if the level has no button at present.
    static LevelButton& button(int level);
    static engine::Vec2 placeOf(const engine::Node& node) { return node.convertToWorldSpace({0, 0}); }
    /// An element of the controls that the map copies, below `root`; null if there is none.
    static cc::UIBase* copyOf(const std::string& element, const engine::Node& root);

    /// Touches a control that the map copies, once it has been shown and has faded in.
    void tapWhenShown(const std::string& element);
    /// Some dialogs play an introduction before their buttons work.
    void tapUntilClosed(const std::string& form, const std::string& element);
    /// Taps the level's button, checks that its level-start form opens, and closes that again.
    void expectOpens(int level);

private:
    std::optional<support::Content> catalogue_;
};
