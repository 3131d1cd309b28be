#pragma once

#include <functional>

#include "engine/scene/Node.h"
#include "screens/map/pages/LevelButton.h"

class ScrollMap;

namespace zun {
class UIFormMainMenu;
}

/// The treat event's part in the arrival at a new level. Where the event begins, and where a stage ends, it opens the
/// treat form, and then pans to the next stage's level and back. Anywhere else it passes on at once.
class TreatStep : public engine::Node {
public:
    static bool isDueAt(int level);

    TreatStep(zun::UIFormMainMenu& form, ScrollMap& map, std::function<void()> done);

    void treatAniButtonAction();
    void onExit() override;

private:
    void beginEvent();
    void openEvent();
    void showForm();
    void panToTarget();
    void mark(int level, LevelButton::LevelTargetState state) const;

    zun::UIFormMainMenu& form_;
    ScrollMap& map_;
    const int level_;
    std::function<void()> done_;
};
