/*
 * Fills the pop-up with copies of the panel's icons, so that the panel keeps its own, and lays
 * them out by their number. On closing it first reveals the icons of the panel and then opens the
 * board, if a game was given.
 */
#include "screens/level/popups/UIFormGoal.h"

#include "screens/level/UIFormGame.h"
#include "screens/level/targets/LevelTargetPanel.h"

namespace zun {
namespace {

constexpr auto kIconHolder = "tb1";

constexpr int kLongestRow = 3;
constexpr float kCrowdedScale = 0.8f;
constexpr float kCrowdedOverlap = 20;
constexpr float kRowOverlap = 30;

/// Up to three icons stand in a row, and four in a square.
engine::Vec2 placeOf(int index, int count, engine::Size icon) {
    if (count <= kLongestRow) {
        const float pitch = count == kLongestRow ? icon.width - kCrowdedOverlap : icon.width;
        return {pitch * static_cast<float>(2 * index - (count - 1)) / 2, 0};
    }
    const engine::Vec2 corner{icon.width / 2, icon.height / 2 - kRowOverlap};
    return {index % 2 == 0 ? -corner.x : corner.x, index < 2 ? corner.y : -corner.y};
}

}  // namespace

UIFormGoal::UIFormGoal(cc::CustomControlCreateFuncParameters&& parameters) {
    initWith(std::move(parameters));
}

void UIFormGoal::initWithPanel(LevelTargetPanel* panel, UIFormGame* game) {
    const int count = static_cast<int>(panel->targetItems().size());
    int index = 0;
    for (const TargetBase* target : panel->targetItems()) {
        TargetBase* icon = target->clone();
        icon->initGoalPanel();
        icon->setScale(count >= kLongestRow ? kCrowdedScale : 1);
        icon->setPosition(placeOf(index++, count, icon->getContentSize()));
        addToElement(kIconHolder, icon);
    }

    // Guarded, because the panel may be gone by the time the form closes.
    const auto reveal = panel->liveness().guard([panel] { panel->showIcons(); });
    const auto open = game ? game->duringPlay([game] { game->openBoard(); }) : nullptr;
    exitDelegate += [reveal = std::function<void()>(reveal), open](cc::UIBase*) {
        reveal();
        if (open) open();
    };
}

}  // namespace zun
