#pragma once

#include <optional>
#include <vector>

#include "board/model/IntCoord.h"
#include "component/teach/TeachStep.h"

namespace zun {

class UIFormGame;

/// Base of the game's types of tutorial step. It finds what a step points at, afresh each time because forms and the
/// board move, and stages the step: the mask, the speech bubble with its skip button, and the finger.
class GameTeachStep : public cc::TeachStep {
public:
    using TeachStep::TeachStep;

    /// Where the step's control or its highlighted cells are. Empty if they are not on screen.
    std::vector<engine::Rect> targets() const;

    struct Swipe {
        IntCoord first;
        IntCoord second;
    };
    /// Nothing unless the step names two cells and the level is on screen.
    std::optional<Swipe> swipe() const;
    /// Null if the step's form is not the level's screen, or not on screen.
    UIFormGame* levelScreen() const;

protected:
    /// The finger rests at `from`, unless the step says that it moves.
    void stage(engine::Vec2 from, engine::Vec2 to);
    /// Ends the tutorial if the touch is on the skip button.
    bool skips(const engine::Touch& touch);
    /// Logs that the step has no target. Such a step finishes by itself, or it would wait for ever.
    static void complain();

private:
    std::vector<IntCoord> cells(const cc::TeachField& field) const;
    cc::UIBase* control() const;
    void showBubble();
};

}  // namespace zun
