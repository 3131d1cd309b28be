#include "component/ui/tabs/DynamicControlNode.h"

#include "component/animation/AniPlayer.h"
#include "engine/actions/Actions.h"
#include "engine/nodes/Sprite.h"

namespace cc {
namespace {

namespace act = engine::act;

constexpr int kChangeTag = 9001;

bool showsLabel(TabStyle::LabelMode mode, TabState state) {
    switch (mode) {
        case TabStyle::LabelMode::Never: return false;
        case TabStyle::LabelMode::SelectedOnly: return state == TabState::Selected;
        case TabStyle::LabelMode::UnselectedOnly: return state != TabState::Selected;
        default: return true;
    }
}

}  // namespace

void TabMotion::play(engine::Node& node, engine::Action* action) const {
    node.stopActionByTag(kChangeTag);
    node.runAction(UIBase::createUIEaseAction(ease, action)->setTag(kChangeTag));
}

DynamicControlNode::DynamicControlNode(AniPlayer* icon, std::array<int, kTabStateCount> iconActions, Node* label)
    : plate_(engine::Sprite::create()),
      icon_(icon),
      label_(label),
      tipAnchor_(Node::create()),
      iconActions_(iconActions) {
    addChild(plate_);
    addChild(label);
    addChild(icon);
}

void DynamicControlNode::show(const TabStyle& style, TabState state, float x, float width, const TabMotion* motion) {
    left_ = x - width / 2;
    right_ = x + width / 2;
    if (const std::string& plate = style.looks[static_cast<int>(state)].plate; !plate.empty())
        plate_->setPicture(plate);
    const float plateWidth = plate_->getContentSize().width;
    const float stretch = plateWidth > 0 ? width / plateWidth : 1;

    if (motion) {
        motion->play(*plate_, act::scaleTo(motion->seconds, stretch, 1));
        motion->play(*this, act::moveTo(motion->seconds, {x, 0}));
        motion->play(*tipAnchor_, act::moveTo(motion->seconds, {x, 0}));
    } else {
        plate_->setScaleX(stretch);
        setPosition({x, 0});
        tipAnchor_->setPosition({x, 0});
    }
    if (label_) label_->setVisible(showsLabel(style.labelMode, state));
    if (icon_) showIcon(style, state, motion != nullptr);
}

void DynamicControlNode::showIcon(const TabStyle& style, TabState state, bool animated) {
    if (BaseAniPlayer* player = icon_->getPlayer()) player->setActionID(iconActions_[static_cast<int>(state)]);
    const engine::Vec2 place = style.looks[static_cast<int>(state)].iconAt;
    if (animated) {
        style.iconMotion.play(*icon_, act::moveTo(style.iconMotion.seconds, place));
    } else {
        icon_->setPosition(place);
    }
}

}  // namespace cc
