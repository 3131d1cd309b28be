#pragma once

#include <functional>
#include <string>

#include "component/teach/TeachManager.h"
#include "component/teach/TeachStepType.h"
#include "component/teach/UITeachLayerBase.h"
#include "engine/input/Listener.h"

namespace cc {

/// Base of the types of tutorial step: the current step's values by field, and the pieces that steps are staged with.
///
/// A type derives from it, hides the handlers that it needs, and is registered with `registerTeachStep`. An object
/// lasts for one callback; what must last longer lives in the layer. Points and rectangles are in world space.
class TeachStep {
public:
    enum Tag { kOverlayTag = 10, kHoleTag = 11, kSecondHoleTag = 12, kFingerTag = 13, kTextBoxTag = 14 };

    TeachStep(UITeachLayerBase& layer, const TeachStepType& type, int teach, int step)
        : layer_(layer), type_(type), teach_(teach), step_(step) {}

    void enter() {}
    void update() {}
    bool touchBegan(engine::Touch&) { return true; }
    void touchMoved(engine::Touch&) {}
    void touchEnded(engine::Touch&) {}

protected:
    UITeachLayerBase& layer() const { return layer_; }
    int frame() const { return layer_.getStepFrameCount(); }

    // The step's values. A field that its type lacks is 0, empty, off or none.

    int integer(const TeachField& field) const;
    bool isOn(const TeachField& field) const;
    float number(const TeachField& field) const;
    const std::string& text(const TeachField& field) const;
    /// As stored.
    engine::Vec2 point(const TeachField& field) const;
    engine::Rect rect(const TeachField& field) const;
    /// A stored rectangle, which hangs from the top left of the design screen, in world space.
    engine::Rect worldRect(const TeachField& field) const;

    // Touch.

    /// The current touch can't finish the step, and reaches nothing below.
    void refuseTouch();
    void acceptTouch(bool passesThrough);
    /// Taps as a player would, through the dispatcher.
    static void tapAt(engine::Vec2 world);

    // Staging. Whatever has no picture or animation is left out.

    engine::Node* findOverlay() const;
    /// The dark layer, which is made opaque if there is none yet, and stays until the tutorial ends.
    engine::Node& overlay();
    /// Sets the threshold of the holes, and darkens the screen if the step has a mask. Returns whether it has.
    bool showMask();
    void cutHole(const engine::Rect& area, const TeachField& picture, const TeachField& inAction, Tag tag = kHoleTag);
    /// A looping animation in a node of its own; null if the field names none.
    engine::Node* makeAnimation(const TeachField& field) const;
    /// It goes from one point to the other, over and over, if the step says that it moves.
    void showFinger(engine::Vec2 from, engine::Vec2 to);
    /// A box with the step's background around its text, not yet on the layer.
    engine::Node& makeTextBox(const std::string& markup, engine::Vec2 textPosition, float rowSpacing) const;
    void showTextBox(engine::Node& box, engine::Vec2 position);

    /// Runs a field's action on a node, and then `done`: at once if there is no node or no such action.
    void runAction(engine::Node* node, const TeachField& action, const std::function<void()>& done = {}) const;
    /// Sends the holes, the text box and the finger out, and moves on in the next tick.
    void finish();
    /// A function that enters the next step, unless this one is over by the time it is called.
    std::function<void()> nextStep() const;

private:
    int positionOf(const TeachField& field) const;
    void dismiss(engine::Node& parent, Tag tag, const TeachField& outAction) const;

    UITeachLayerBase& layer_;
    const TeachStepType& type_;
    int teach_;
    int step_;
};

template <class Step>
void registerTeachStep(const TeachStepType& type) {
    const auto onTouch = [type](auto handler) {
        return [type, handler](UITeachLayerBase& layer, engine::Touch& touch, int teach, int step) {
            return (Step(layer, type, teach, step).*handler)(touch);
        };
    };
    TeachManager::instance().registerTeachSourceTypeCallBack(
        type.id, {.onTouchBeganCallBack_ = onTouch(&Step::touchBegan),
                  .onTouchMovedCallBack_ = onTouch(&Step::touchMoved),
                  .onTouchEndedCallBack_ = onTouch(&Step::touchEnded),
                  .onUpdateCallBack_ = [type](auto& layer, int teach, int step,
                                              float) { Step(layer, type, teach, step).update(); },
                  .onEnter_ = [type](auto& layer, int teach, int step) { Step(layer, type, teach, step).enter(); }});
}

}  // namespace cc
