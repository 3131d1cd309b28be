#pragma once

#include <vector>

#include "engine/scene/Node.h"
#include "screens/map/entry/MapEntry.h"

namespace zun {

class UIFormMainMenu;

/// The dialogs that are due when the map opens. It shows them one at a time, each when no other pop-up is open, with
/// the level-start form last; then it gives the map its touch back and removes itself. Those still due when the map is
/// left are dropped: they are shown on the map only.
class MapDialogQueue : public engine::Node {
public:
    MapDialogQueue(UIFormMainMenu& form, int level, Arrival arrival);

    void update(float seconds) override;

private:
    enum class Dialog { LevelStart, Rating, SignIn, LoginGift, SeasonalPack, FirstValuePack, PiggyBank, BankExpired };

    void queueOffers();
    /// A switch to another scene has begun.
    bool isMapLeft() const;
    void show(Dialog dialog);
    void showPiggyBank();

    UIFormMainMenu& form_;
    const int level_;
    /// The last one is shown first.
    std::vector<Dialog> dialogs_;
    /// A dialog of two pop-ups is under way, and nothing may slip in between them.
    bool isWaiting_ = false;
};

}  // namespace zun
