/*
 * Works out the touch that the running tutorial step is waiting for. gestureForTutorial() finds
 * the current step's type through the teach managers, gives up if that type takes no touch, and
 * otherwise lets a temporary StepReader compute the points from the step's data.
 */
#include "drive/TutorialGesture.h"

#include "app/tutorial/GameTeachStep.h"
#include "app/tutorial/GameTeachTypes.h"
#include "component/teach/TeachDataManager.h"
#include "screens/level/UIFormGame.h"

namespace drive {
namespace {

using namespace zun::teach;

/// No type of step ignores touches for longer than this, unless its data says so.
constexpr int kReadingFrames = 60;

constexpr cc::TeachStepType kStepsThatTakeTouches[] = {kTapStep, kDragStep, kControlStep, kCellsStep, kSwipeStep};

struct StepReader : zun::GameTeachStep {
    using GameTeachStep::GameTeachStep;

    std::optional<Gesture> gesture(int type) const {
        // Touches are held back until the longer of the two waits is over: with a kWait of 90 the
        // first gesture comes at frame 91, with 0 at frame 61.
        if (frame() <= std::max(kReadingFrames, integer(kWait))) return std::nullopt;
        if (type == kTapStep.id) return Gesture{worldRect(kTarget).centre(), worldRect(kTarget).centre()};
        if (type == kDragStep.id) return Gesture{worldRect(kStart).centre(), worldRect(kTarget).centre()};
        // The remaining types are told apart by their data: a swipe between two cells if there is
        // one, else a tap on the first target.
        if (const auto cells = swipe()) {
            return Gesture{levelScreen()->convertIntCoordToPos(cells->first),
                           levelScreen()->convertIntCoordToPos(cells->second)};
        }
        const auto places = targets();
        if (places.empty()) return std::nullopt;
        return Gesture{places.front().centre(), places.front().centre()};
    }
};

}  // namespace

std::optional<Gesture> gestureForTutorial() {
    const auto& manager = cc::TeachManager::instance();
    if (!manager.isRunning()) return std::nullopt;
    const int teach = manager.getCurrentTeachIndex();
    const int step = manager.getCurrentStepIndex();
    const int id = cc::TeachDataManager::instance().getTeachDataSourceTypeByIndex(teach, step);
    const auto* type = std::ranges::find(kStepsThatTakeTouches, id, &cc::TeachStepType::id);
    if (type == std::end(kStepsThatTakeTouches)) return std::nullopt;
    return StepReader(*manager.getTeachLayer(), *type, teach, step).gesture(id);
}

}  // namespace drive
