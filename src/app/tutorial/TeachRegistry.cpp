#include <algorithm>

#include "app/RuntimeConfigManager.h"
#include "app/tutorial/GameTeachStep.h"
#include "app/tutorial/GameTeachTypes.h"
#include "screens/level/UIFormGame.h"

namespace zun {
namespace {

using namespace teach;

/// Waits for a tap that begins and ends on a control, or on one of some cells.
class TapStep : public GameTeachStep {
public:
    using GameTeachStep::GameTeachStep;

    void enter() {
        const auto found = targets();
        found.empty() ? complain() : stage(found.front().centre(), found.front().centre());
    }

    void update() {
        const auto found = targets();
        if (found.empty()) return finish();
        if (integer(kFrames) <= 0 || frame() != integer(kFrames)) return;
        isOn(kPassesTouches) ? tapAt(found.front().centre()) : finish();
    }

    bool touchBegan(engine::Touch& touch) {
        if (frame() <= kReadingFrames) {
            touch.stopPropagation();
            return false;
        }
        isOn(kAnywhere) || isOnTarget(touch) ? accept() : refuseTouch();
        return true;
    }

    void touchEnded(engine::Touch& touch) {
        if (skips(touch)) return;
        // Entering sets the lock, so the release of the swipe that finished the step before does not count.
        const bool counts = !layer().isTouchCallBackLocked() && (isOn(kAnywhere) || isOnTarget(touch));
        if (!counts) return refuseTouch();
        accept();
        if (frame() >= integer(kWait)) finish();
    }

private:
    /// So that a tap meant for the step before does not dismiss this one unread.
    static constexpr int kReadingFrames = 20;

    bool isOnTarget(const engine::Touch& touch) const {
        return std::ranges::any_of(targets(), [&](const auto& target) { return target.contains(touch.location); });
    }

    void accept() { acceptTouch(isOn(kPassesTouches) && !isOn(kAnywhere)); }
};

struct CellTapStep : TapStep {
    using TapStep::TapStep;

    /// The board is to hear a tap, and never a swap.
    void touchMoved(engine::Touch&) { layer().setSwallowTouches(true); }
};

/// Waits for a swipe between two cells, in either direction. The board hears no touch but that swipe, replayed.
class SwipeStep : public GameTeachStep {
public:
    using GameTeachStep::GameTeachStep;

    void enter() {
        const auto cells = swipe();
        if (!cells) return complain();
        stage(levelScreen()->convertIntCoordToPos(cells->first), levelScreen()->convertIntCoordToPos(cells->second));
    }

    void update() {
        if (!swipe()) finish();
    }

    bool touchBegan(engine::Touch& touch) {
        frame() >= integer(kWait) && otherEnd(touch.location) ? acceptTouch(false) : refuseTouch();
        return true;
    }

    void touchMoved(engine::Touch& touch) {
        const auto goal = otherEnd(touch.startLocation);
        if (layer().isTouchCallBackLocked() || !goal) return;
        UIFormGame& screen = *levelScreen();
        if (screen.covertPosToIntCoord(touch.location) != *goal) return;
        screen.handleTouchBegin(touch.startLocation);
        screen.handleTouchMove(touch.location);
        refuseTouch();
        finish();
    }

    void touchEnded(engine::Touch& touch) { skips(touch); }

private:
    /// If the point is on one of the swipe's cells, the other.
    std::optional<IntCoord> otherEnd(engine::Vec2 point) const {
        const auto cells = swipe();
        if (!cells) return std::nullopt;
        const IntCoord cell = levelScreen()->covertPosToIntCoord(point);
        if (cell == cells->first) return cells->second;
        return cell == cells->second ? std::optional(cells->first) : std::nullopt;
    }
};

}  // namespace

void RuntimeConfigManager::registerTeachType() {
    cc::registerUIDefaultTeachType();
    cc::registerTeachStep<TapStep>(kControlStep);
    cc::registerTeachStep<CellTapStep>(kCellsStep);
    cc::registerTeachStep<SwipeStep>(kSwipeStep);
}

}  // namespace zun
