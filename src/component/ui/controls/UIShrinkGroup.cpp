/*
 * Folds a row of controls into a check box and out again, showing only members whose level has
 * been reached. A posted call finds the check box and members; from then on the check box's
 * changes drive doChildShrinkLogic(), while update() watches a system variable for the level. Both
 * paths hand out places through forEachQualifying() and lock the check box while members move.
 */
#include "component/ui/controls/UIShrinkGroup.h"

#include <algorithm>

#include "component/Tools.h"
#include "component/editorData/EditorDataManager.h"
#include "component/ui/UIManager.h"
#include "component/ui/controls/UICheckBox.h"
#include "component/ui/layout/ControlFields.h"
#include "engine/actions/Actions.h"
#include "engine/base/Post.h"
#include "engine/scene/Viewport.h"

namespace cc {
namespace {

namespace act = engine::act;
using engine::Ease;
using engine::Vec2;

// Each member takes three entries in the layout's list, a name and two integers. An incomplete
// group at the end is ignored: seven entries make two members.
constexpr std::size_t kItemsPerMember = 3;

// Touch comes back as the last step of the same sequence, so it stays off for exactly as long as
// the steps take.
void runUntouchable(UIBase& control, const std::vector<engine::Action*>& steps) {
    control.setEnableUserTouch(false);
    control.runAction(
        act::sequence({act::sequence(steps), act::call([&control] { control.setEnableUserTouch(true); })}));
}

}  // namespace

UIShrinkGroup::UIShrinkGroup(const std::string& formName, const std::string& elementName,
                             const UISourceControlData& data) {
    const ControlFields<ControlType::ShrinkGroup> fields(data);
    initFromLayout(formName, elementName, data);
    duration_ = fields.decimal("duration");
    levelVariable_ = fields.integer("level_variable");

    const Vec2 appearAt = UIManager::instance().getBlockRect(formName, fields.name("appear_at")).centre();
    // The check box and the members are made after the group.
    engine::post(liveness().guard([this, appearAt, checkBox = fields.name("toggle"), members = fields.list("members")] {
        delayInitBy(checkBox, members);
        // The block's rectangle is measured from the top and node space from the bottom, so y is
        // flipped first.
        appearPoint_ =
            convertToNodeSpace({appearAt.x, engine::Viewport::instance().getDesignSize().height - appearAt.y});
    }));
    scheduleUpdate();
}

void UIShrinkGroup::delayInitBy(const std::string& checkBoxName, const std::vector<std::string>& childList) {
    auto* parent = dynamic_cast<UIBase*>(getParent());
    auto* checkBox = parent ? parent->find<UICheckBox>(checkBoxName) : nullptr;
    if (!checkBox) return;

    std::vector<ShrinkChildData> members;
    for (std::size_t item = 0; item + kItemsPerMember <= childList.size(); item += kItemsPerMember) {
        UIBase* child = find(childList[item]);
        if (!child) return;
        // Hidden members count as new in showChildInUpdate(), so they have to start out invisible.
        child->setVisible(false);
        members.push_back({child, Tools::toInt(childList[item + 1]), Tools::toInt(childList[item + 2])});
    }
    std::ranges::stable_sort(members, {}, &ShrinkChildData::slot);
    members_ = std::move(members);
    // Recorded after sorting, so that the places run in slot order as the members do.
    for (const ShrinkChildData& member : members_) places_.push_back(member.child->getHomePosition());

    // Set last: if the check box or a member is not found, it stays unset and update() does
    // nothing.
    checkBox_ = checkBox;
    checkBox->changeDelegate +=
        liveness().guard([this](UIBase*) { doChildShrinkLogic(checkBox_->isChecked(), false); });
}

void UIShrinkGroup::update(float) {
    if (!checkBox_ || levelVariable_ < 0) return;
    const int before = std::exchange(level_, EditorDataManager::instance().getSystemVariateValue(levelVariable_));
    if (level_ == before) return;

    // A negative earlier level marks the first reading: members are then laid out to match the
    // check box, not brought in as newly gained.
    if (before < 0) {
        firstShowChild();
        doChildShrinkLogic(checkBox_->isChecked(), true);
    } else {
        showChildInUpdate(false);
    }
}

// Places go to qualifying members in order, without gaps. If the second of three members is still
// above the level, the third stands in the second place, and moves on to its own once the second
// qualifies. places_ must therefore never be shorter than members_.
void UIShrinkGroup::forEachQualifying(const std::function<void(UIBase&, Vec2)>& function) const {
    auto place = places_.begin();
    for (const ShrinkChildData& member : members_) {
        if (member.level <= level_) function(*member.child, *place++);
    }
}

void UIShrinkGroup::lockCheckBox() {
    // Lasts as long as the members' moves, so a tap can't turn them round halfway.
    if (checkBox_) runUntouchable(*checkBox_, {act::delay(duration_)});
}

void UIShrinkGroup::firstShowChild() {
    forEachQualifying([](UIBase& child, Vec2 place) {
        child.setPosition(place);
        child.setVisible(true);
    });
}

// Unfolding starts every qualifying member at the check box and moves it to its place; folding
// goes the other way and hides it at the end. With `instant`, folding hides the members before
// they move, so nothing is seen, but unfolding still plays.
void UIShrinkGroup::doChildShrinkLogic(bool expand, bool instant) {
    if (!checkBox_) return;
    lockCheckBox();
    const Vec2 folded = convertToNodeSpace(checkBox_->convertToWorldSpace({0, 0}));
    forEachQualifying([&](UIBase& child, Vec2 place) {
        child.setPosition(expand ? folded : place);
        child.setVisible(expand || !instant);
        runUntouchable(child, {act::ease(Ease::SineOut, act::moveTo(duration_, expand ? place : folded)),
                               expand ? nullptr : act::hide()});
    });
}

void UIShrinkGroup::showChildInUpdate(bool bounceAgain) {
    lockCheckBox();
    forEachQualifying([&](UIBase& child, Vec2 place) {
        // Has to be read before setVisible(true) below. New members slide in from the appear
        // point, while visible ones bounce from where they stand to their possibly changed places.
        const bool isNew = !child.isVisible();
        if (isNew) child.setPosition(appearPoint_);
        child.setVisible(true);
        const auto move = [&](Ease ease) { return act::ease(ease, act::moveTo(duration_, place)); };
        // One after the other: moves that run together add up, and would overshoot the place.
        child.runAction(act::sequence(
            {move(isNew ? Ease::SineOut : Ease::BounceOut), bounceAgain ? move(Ease::BounceOut) : nullptr}));
    });
}

void UIShrinkGroup::removeSpecifyChildByName(const std::string& name) {
    // Posted because the members are themselves gathered in a posted call, and before that there
    // is nothing to find.
    engine::post(liveness().guard([this, name] {
        const auto member =
            std::ranges::find_if(members_, [&](const auto& other) { return other.child->getElementName() == name; });
        if (member == members_.end()) return;
        member->child->setVisible(false);
        // The capture copies the child, since erasing the member makes the iterator invalid.
        // places_ keeps its length, so the members behind move up one place at the next layout.
        engine::post([child = member->child] { child->removeFromParent(); });
        members_.erase(member);
    }));
}

}  // namespace cc
