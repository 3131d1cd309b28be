/*
 * Implements five kinds of tutorial step on top of TeachStep and registers them by type id. The
 * classes hold no state of their own: progress is read from the layer's frame count, its touch
 * lock and its tagged nodes. Tap and drag steps stage holes, text and a finger on entry and then
 * wait for touches. The three overlay steps refuse touches and move on once their overlay action
 * is done.
 */
#include "component/teach/DefaultTeachTypes.h"

#include <fmt/core.h>

#include "component/teach/TeachStep.h"

namespace cc {
namespace {

using namespace teach;

/// A step that points at rectangles given in its data.
class PointingStep : public TeachStep {
public:
    using TeachStep::TeachStep;

protected:
    bool isOver(const TeachField& area, const engine::Touch& touch) const {
        return worldRect(area).contains(touch.location);
    }

    void explain(const TeachField& from, const TeachField& to) {
        if (isOn(kShowText) && !text(kText).empty())
            showTextBox(makeTextBox(sizedText(), {0, 0}, 0), worldRect(kTextArea).centre());
        // The stored offset counts y downwards and world space counts it upwards, so (10, 20)
        // becomes (10, -20).
        const auto offset = point(kFingerOffset) * engine::Vec2(1, -1);
        showFinger(worldRect(from).centre() + offset, worldRect(to).centre() + offset);
    }

private:
    std::string sizedText() const {
        return number(kFontSize) > 0 ? fmt::format("<font size='{}'>{}</font>", number(kFontSize), text(kText))
                                     : text(kText);
    }
};

class TapStep : public PointingStep {
public:
    using PointingStep::PointingStep;

    void enter() {
        layer().setTouchCallBackLocked(true);
        if (showMask()) cutHole(worldRect(kTarget), kHole, kHoleIn);
        explain(kTarget, kTarget);
    }

    void update() {
        // A count of 0 or less turns the automatic ending off. The test is for equality, so later
        // frames don't trigger it again.
        if (integer(kFrames) <= 0 || frame() != integer(kFrames)) return;
        const auto target = worldRect(kTarget);
        // The simulated tap comes back through this step's own touch handlers, so it ends the step
        // only if the reading frames and the wait are over by then.
        isOn(kPassesTouches) ? tapAt({target.x + kJustInside, target.top() - kJustInside}) : finish();
    }

    bool touchBegan(engine::Touch& touch) {
        if (frame() <= kReadingFrames) {
            touch.stopPropagation();
            return false;
        }
        isOver(kTarget, touch) ? acceptTouch(isOn(kPassesTouches)) : refuseTouch();
        return true;
    }

    void touchEnded(engine::Touch& touch) {
        // The lock is open only if this touch began on the target, so sliding onto it from
        // elsewhere doesn't count.
        if (!isOver(kTarget, touch) || layer().isTouchCallBackLocked()) return refuseTouch();
        acceptTouch(isOn(kPassesTouches));
        if (frame() >= integer(kWait)) finish();
    }

private:
    /// So that a tap meant for the step before does not dismiss this one unread.
    static constexpr int kReadingFrames = 60;
    /// A point on the very edge might be rounded out of the target on its way through screen pixels.
    static constexpr float kJustInside = 0.5f;
};

class DragStep : public PointingStep {
public:
    using PointingStep::PointingStep;

    void enter() {
        layer().setTouchCallBackLocked(true);
        if (showMask()) {
            cutHole(worldRect(kStart), kHole, kHoleIn);
            cutHole(worldRect(kTarget), kSecondHole, kSecondHoleIn, kSecondHoleTag);
        }
        explain(kStart, kTarget);
    }

    bool touchBegan(engine::Touch& touch) {
        isReady() && isOver(kStart, touch) ? acceptTouch(true) : refuseTouch();
        return true;
    }

    void touchMoved(engine::Touch& touch) {
        // Set again on each move, because the wait can run out while the finger is down.
        layer().setSwallowTouches(!isReady());
        if (!isReady()) return;
        // Once the drag has left both areas it stays locked; a new touch has to begin on the
        // start.
        if (isOn(kMustStayInside) && !isOver(kStart, touch) && !isOver(kTarget, touch))
            layer().setTouchCallBackLocked(true);
        if (!isOn(kEndsOnRelease)) finishIfArrived(touch);
    }

    void touchEnded(engine::Touch& touch) {
        layer().setSwallowTouches(!isReady());
        if (isReady()) finishIfArrived(touch);
    }

private:
    bool isReady() const { return frame() >= integer(kWait); }

    void finishIfArrived(const engine::Touch& touch) {
        if (!isOver(kTarget, touch) || layer().isTouchCallBackLocked()) return;
        // Locked first, so that a further move or the release can't finish the step again before
        // the next one is entered.
        layer().setTouchCallBackLocked(true);
        finish();
    }
};

struct PauseStep : TeachStep {
    using TeachStep::TeachStep;

    void enter() {
        refuseTouch();
        runAction(findOverlay(), kOverlayIn);
    }

    void update() {
        // A negative count is taken as 0.
        if (frame() == std::max(integer(kFrames), 0)) runAction(findOverlay(), kOverlayOut, nextStep());
    }
};

struct OverlayOutStep : TeachStep {
    using TeachStep::TeachStep;

    void enter() {
        refuseTouch();
        runAction(findOverlay(), kOverlayOut, nextStep());
    }
};

struct OverlayInStep : TeachStep {
    using TeachStep::TeachStep;

    void enter() {
        refuseTouch();
        // Makes the overlay if there is none, whereas the steps above only look for one and move
        // on at once without it.
        runAction(&overlay(), kOverlayIn, nextStep());
    }
};

}  // namespace

void registerUIDefaultTeachType() {
    registerTeachStep<TapStep>(kTapStep);
    registerTeachStep<DragStep>(kDragStep);
    registerTeachStep<PauseStep>(kPauseStep);
    registerTeachStep<OverlayOutStep>(kOverlayOutStep);
    registerTeachStep<OverlayInStep>(kOverlayInStep);
}

}  // namespace cc
