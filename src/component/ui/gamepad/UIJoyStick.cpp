/*
 * Turns the finger's place into a direction and hands it to ControlManager under the layout's id.
 * Press and move both go through follow(), which measures in radii, lets directionFor() shape the
 * result and moves the thumb to match. End, cancel and leaving the scene all go through letGo(),
 * and held_ keeps a second finger out meanwhile.
 */
#include "component/ui/gamepad/UIJoyStick.h"

#include <algorithm>
#include <cmath>

#include "component/ui/gamepad/ControlManager.h"
#include "component/ui/layout/ControlFields.h"
#include "engine/input/Listener.h"
#include "engine/nodes/Sprite.h"

namespace cc {
namespace {

constexpr float kPadDeadZone = 0.25f;

engine::Node* addPicture(UIBase& owner, const std::string& picture) {
    engine::Node* node = picture.empty() ? nullptr : engine::Sprite::create(picture);
    if (node) node->setPosition(owner.getTouchRect().centre());
    owner.addChild(node);
    return node;
}

}  // namespace

UIJoyStick::UIJoyStick(const std::string& formName, const std::string& elementName, const UISourceControlData& data) {
    const ControlFields<ControlType::JoyStick> fields(data);
    id_ = fields.integer("id");
    initFromLayout(formName, elementName, data);
    addPicture(*this, fields.name("picture"));
    thumb_ = addPicture(*this, fields.name("thumb"));

    engine::TouchListener& listener = addTouchListener();
    listener.swallowsTouches = true;
    listener.onBegan = [this](engine::Touch& touch) {
        if (held_ || !acceptsPressAt(touch.location)) return false;
        held_ = true;
        follow(touch.location);
        return true;
    };
    listener.onMoved = [this](engine::Touch& touch) { follow(touch.location); };
    listener.onEnded = listener.onCancelled = [this](engine::Touch&) { letGo(); };
}

void UIJoyStick::follow(engine::Vec2 world) {
    const engine::Rect rect = getTouchRect();
    // The floor of 1 keeps an empty rectangle from causing a division by zero.
    const float radius = std::max(std::min(rect.width, rect.height) / 2, 1.f);
    const engine::Vec2 offset = (convertToNodeSpace(world) - rect.centre()) / radius;
    // Only offsets longer than 1 are shortened: with a radius of 50, a finger 100 to the right
    // gives (2, 0) and then (1, 0).
    const engine::Vec2 direction = directionFor(offset / std::max(engine::length(offset), 1.f));
    ControlManager::instance().setState(id_, {.pressed = true, .direction = direction});
    if (thumb_) thumb_->setPosition(rect.centre() + direction * radius);
}

void UIJoyStick::letGo() {
    // A stick that isn't held must not overwrite the state under its id.
    if (!std::exchange(held_, false)) return;
    ControlManager::instance().setState(id_, {});
    if (thumb_) thumb_->setPosition(getTouchRect().centre());
}

void UIJoyStick::onExit() {
    // A finger may still be down here, and games would go on reading a pressed stick.
    letGo();
    UIBase::onExit();
}

engine::Vec2 UIJoyStickWithFourButton::directionFor(engine::Vec2 offset) const {
    if (engine::length(offset) < kPadDeadZone) return {0, 0};
    // The longer axis wins and a tie goes to the vertical one, so (0.5, -0.5) gives (0, -1).
    if (std::abs(offset.x) > std::abs(offset.y)) return {std::copysign(1.f, offset.x), 0};
    return {0, std::copysign(1.f, offset.y)};
}

}  // namespace cc
