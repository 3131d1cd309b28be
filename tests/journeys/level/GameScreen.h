#pragma once

#include <string>

#include "screens/level/UIFormGame.h"
#include "support/journey/Journey.h"

class PropItem;

/// The game screen, on levels that the test writes itself. The player is past the first map, and has seen every
/// tutorial.
class GameScreen : public support::Journey {
protected:
    static constexpr int kLevelCount = 32;
    /// An open board. The goals and the moves are for the test to add.
    static const std::string kPlainBoard;

    /// Every level of the catalogue becomes this one, written as in content/levels.
    void useLevel(const std::string& source, int levelCount = kLevelCount);
    /// Switches to a level, as a player who has got as far as `topLevel`, and waits for the board.
    void enter(int level, int topLevel);

    static zun::UIFormGame& screen();
    static PropItem& boosterButton(PropId id);
    void tapBooster(PropId id);
    void makeAMove();
    /// The text of a label that is shown below a node, be it in a copied control; empty if there is none.
    static std::string shownText(engine::Node& root, const std::string& element);

private:
    support::TempDir levels_;
};
