/*
 * Turns a tutorial step's text fields into things on screen: a control or board cells to point at,
 * the two ends of a swipe, and the mask, bubble and finger drawn around them. Targets are looked
 * up again at each call and nothing is kept, so a form that has gone yields an empty result. The
 * derived steps stage themselves on entering and use the same lookups to judge touches.
 */
#include "app/tutorial/GameTeachStep.h"

#include "app/tutorial/GameTeachTypes.h"
#include "common/Tools.h"
#include "component/Tools.h"
#include "component/ui/FindControl.h"
#include "component/ui/UIManager.h"
#include "engine/base/Log.h"
#include "engine/nodes/Sprite.h"
#include "engine/scene/Viewport.h"
#include "player/GameData.h"
#include "screens/level/UIFormGame.h"

namespace zun {
namespace {

using namespace teach;

constexpr auto kSkipButton = "skip";
constexpr int kBehindBubble = -2;

engine::Rect centredOn(engine::Vec2 centre, engine::Size size) {
    return engine::Rect::at(centre - size.centre(), size);
}

}  // namespace

cc::UIBase* GameTeachStep::control() const {
    const auto& ui = cc::UIManager::instance();
    cc::UIBase* form = ui.getFormByName(text(kForm));
    // An ordinary form is preferred to a pop-up of the same name.
    if (!form) form = ui.getPopUpForm(text(kForm));
    return form ? cc::findControl(*form, text(kElement)) : nullptr;
}

UIFormGame* GameTeachStep::levelScreen() const {
    return cc::UIManager::instance().getFormByName<UIFormGame>(text(kForm));
}

// Reads "3_4,3_5,3_4" as the cells (3, 4) and (3, 5): repeats are dropped and the order of first
// mention is kept. An entry that does not split into two parts is skipped.
std::vector<IntCoord> GameTeachStep::cells(const cc::TeachField& field) const {
    std::vector<IntCoord> cells;
    for (const std::string& entry : Tools::split(text(field), ",")) {
        const auto numbers = Tools::split(entry, "_");
        if (numbers.size() != 2) continue;
        const IntCoord cell{cc::Tools::toInt(numbers[0]), cc::Tools::toInt(numbers[1])};
        if (std::ranges::find(cells, cell) == cells.end()) cells.push_back(cell);
    }
    return cells;
}

std::vector<engine::Rect> GameTeachStep::targets() const {
    // A control takes precedence over cells. Its own origin is used as the middle of the
    // rectangle.
    if (const cc::UIBase* found = control())
        return {centredOn(found->convertToWorldSpace({0, 0}), found->getDesignRect().size())};

    std::vector<engine::Rect> squares;
    const float side = kCellSize * GameData::instance().boardScale;
    if (UIFormGame* screen = levelScreen()) {
        for (const IntCoord cell : cells(kCells))
            squares.push_back(centredOn(screen->convertIntCoordToPos(cell), {side, side}));
    }
    return squares;
}

std::optional<GameTeachStep::Swipe> GameTeachStep::swipe() const {
    const auto ends = cells(kSwipe);
    // Repeats are already gone, so "3_4,3_4" is one cell and no swipe. Cells after the second are
    // ignored.
    if (ends.size() < 2 || !levelScreen()) return std::nullopt;
    return Swipe{ends[0], ends[1]};
}

void GameTeachStep::stage(engine::Vec2 from, engine::Vec2 to) {
    // While this lock is on, TapStep counts no release and SwipeStep no movement.
    layer().setTouchCallBackLocked(true);
    if (showMask()) {
        for (const engine::Rect& target : targets()) cutHole(target, kHole, kHoleIn);
    }
    if (isOn(kShowText) && !text(kText).empty()) showBubble();
    // Both ends get the same offset, so the path is shifted but keeps its length and direction. A
    // tap passes one point twice.
    showFinger(from + point(kFingerOffset), to + point(kFingerOffset));
}

void GameTeachStep::showBubble() {
    engine::Node& box = makeTextBox(text(kText), point(kTextPosition), number(kRowSpacing));
    if (engine::Node* speaker = makeAnimation(kSpeaker)) {
        box.addChild(speaker, kBehindBubble);
        runAction(speaker, kFingerIn);
    }
    // Without a skip picture the bubble has no button, and skips() then returns false for every
    // touch.
    if (auto* skip = text(kSkip).empty() ? nullptr : engine::Sprite::create(text(kSkip))) {
        skip->setName(kSkipButton);
        skip->setPosition(point(kSkipPosition));
        box.addChild(skip);
    }
    // Only the area's origin is used, as an offset from the middle of the visible screen.
    showTextBox(box, engine::Viewport::instance().getVisibleRect().centre() + rect(kTextArea).origin());
}

bool GameTeachStep::skips(const engine::Touch& touch) {
    const engine::Node* box = layer().getChildByTag(kTextBoxTag);
    const engine::Node* button = box ? box->getChildByName(kSkipButton) : nullptr;
    if (!button || !button->containsWorldPoint(touch.location)) return false;
    cc::TeachManager::instance().setTeachEnd();
    return true;
}

void GameTeachStep::complain() {
    const auto& manager = cc::TeachManager::instance();
    engine::logWarning("tutorial {}: step {} points at nothing", manager.getCurrentTeachIndex(),
                       manager.getCurrentStepIndex());
}

}  // namespace zun
