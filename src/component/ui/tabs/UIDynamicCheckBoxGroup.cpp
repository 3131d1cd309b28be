#include "component/ui/tabs/UIDynamicCheckBoxGroup.h"

#include <algorithm>
#include <cmath>

#include "component/Tools.h"
#include "component/animation/AniPlayer.h"
#include "component/ui/UIManager.h"
#include "component/ui/controls/EditorAnimation.h"
#include "component/ui/labels/UILabelTTF.h"
#include "component/ui/layout/ControlFields.h"
#include "component/ui/tabs/TabPages.h"
#include "engine/actions/Actions.h"
#include "engine/input/Listener.h"
#include "engine/nodes/Sprite.h"
#include "engine/text/Label.h"

namespace cc {
namespace {

using engine::Vec2;
using Fields = ControlFields<ControlType::DynamicCheckBoxGroup>;

constexpr int kFewestEntries = 2;
constexpr int kMostEntries = 64;
constexpr int kHighlightZ = -1;
constexpr int kTipZ = 10;

enum class FitMode { MoveOnly = 1, StretchStrip = 2, Stretch = 3 };

engine::Node* createLabel(const Fields& fields, int index) {
    const std::vector<std::string> texts = fields.list("texts");
    const std::vector<std::string> style = fields.list("text_style");
    if (index >= std::ssize(texts) || style.size() != 2) return nullptr;

    engine::Label* label = UILabelTTF::CreateLabelTTFWithUISourceControlData(
        UIManager::instance().getUISourceControlData(style[0], style[1]));
    label->setString(texts[index]);
    label->setPosition({fields.decimal("text_at.x"), fields.decimal("text_at.y")});
    return label;
}

}  // namespace

UIDynamicCheckBoxGroup::UIDynamicCheckBoxGroup(const std::string& formName, const std::string& elementName,
                                               const UISourceControlData& data)
    : strip_(Node::create()) {
    const Fields fields(data);
    initFromLayout(formName, elementName, data);
    readStyle(data);
    addChild(strip_, getLocalZOrder());
    if (const std::string picture = fields.name("highlight"); !picture.empty()) {
        highlight_ = engine::Sprite::create(picture);
        strip_->addChild(highlight_, kHighlightZ);
    }
    createEntries(data);
    current_ = std::clamp(fields.integer("initial"), 0, static_cast<int>(entries_.size()) - 1);
    for (const std::string& index : fields.list("locked_entries")) locked_.insert(Tools::toInt(index));
    layOut();

    createPages(fields.list("pages"), fields.integer("pages_z"));
    listen();
    scheduleUpdate();
}

void UIDynamicCheckBoxGroup::readStyle(const UISourceControlData& data) {
    const Fields fields(data);
    style_.looks = {{
        {fields.name("unselected"), {fields.decimal("unselected_icon_at.x"), fields.decimal("unselected_icon_at.y")}},
        {fields.name("selected"), {fields.decimal("selected_icon_at.x"), fields.decimal("selected_icon_at.y")}},
        {fields.name("locked"), {fields.decimal("locked_icon_at.x"), fields.decimal("locked_icon_at.y")}},
    }};
    style_.labelMode = fields.choice<TabStyle::LabelMode>("text_mode");
    style_.iconMotion = {fields.decimal("icon_duration"), fields.choice<UIEaseType>("icon_ease")};
    transition_ = {fields.decimal("duration"), fields.choice<UIEaseType>("ease")};
    highlightMotion_ = {transition_.seconds, fields.choice<UIEaseType>("highlight_ease")};
    selectedShare_ = static_cast<float>(fields.integer("selected_percent")) / 100;
    selectAction_ = fields.integer("select");
    keepsTouch_ = fields.flag("keep_touch");
}

void UIDynamicCheckBoxGroup::createEntries(const UISourceControlData& data) {
    const Fields fields(data);
    const int count = std::clamp(fields.integer("count"), kFewestEntries, kMostEntries);
    const EditorAnimation icons = EditorAnimation::of(getFormName(), getElementName(), EditorAniID::Main);
    std::vector<std::string> actions = fields.list("icons");
    actions.resize(static_cast<std::size_t>(count) * kTabStateCount);

    auto action = actions.begin();
    for (int index = 0; index < count; ++index) {
        std::array<int, kTabStateCount> iconActions{};
        for (int& id : iconActions) id = icons.action + Tools::toInt(*action++);
        auto* entry = engine::make<DynamicControlNode>(icons.createPlayer(AniPlayState::Once), iconActions,
                                                       createLabel(fields, index));
        entries_.emplace_back(entry);
        strip_->addChild(entry);
        strip_->addChild(&entry->tipAnchor(), kTipZ);
    }
}

void UIDynamicCheckBoxGroup::createPages(const std::vector<std::string>& formNames, int z) {
    if (formNames.empty()) return;
    pages_ = engine::make<TabPages>(formNames);
    addChild(pages_, z);
    pages_->refreshFormLvMapInfo(locked_, current_);
    pages_->setScrollListener([this](TabPages::ScrollEvent event) {
        if (event == TabPages::ScrollEvent::ContainerMoved) followPages();
        if (event == TabPages::ScrollEvent::ScrollingEnded) setCurLayerIndex(pages_->getNearestEntry().value_or(-1));
    });
}

void UIDynamicCheckBoxGroup::listen() {
    engine::TouchListener& listener = addTouchListener();
    listener.onBegan = [this](engine::Touch& touch) {
        if (!isShown() || !getTouchRectInWorldTransform().contains(touch.location)) return false;
        touch.stopPropagation();
        return getEnableUserTouch();
    };
    listener.onEnded = [this](engine::Touch& touch) {
        const Vec2 point = strip_->convertToNodeSpace(touch.location);
        if (getEnableUserTouch() && std::abs(point.y) <= getContentSize().height / 2) onTapAt(point.x);
    };
    // The strip lies over the pages, and must be asked before them.
    strip_->addListener(&listener);
}

void UIDynamicCheckBoxGroup::onTapAt(float x) {
    const auto entry = std::ranges::find_if(entries_, [x](const auto& other) { return other->covers(x); });
    const int index = static_cast<int>(entry - entries_.begin());
    if (!hasEntry(index) || index == current_ || locked_.contains(index)) return;
    if (!keepsTouch_) setEnableUserTouch(false);
    setCurLayerIndex(index);
}

void UIDynamicCheckBoxGroup::followPages() {
    const auto drag = pages_->getDragFrom(current_);
    if (!drag || !highlight_) return;
    highlight_->setPosition(
        {engine::lerp(middleOf(drag->from, drag->from), middleOf(drag->to, drag->to), drag->progress), 0});
}

float UIDynamicCheckBoxGroup::unselectedWidth() const {
    return (getContentSize().width - selectedWidth()) / static_cast<float>(entries_.size() - 1);
}

float UIDynamicCheckBoxGroup::middleOf(int index, int selected) const {
    const float extra = selectedWidth() - unselectedWidth();
    const float push = index < selected ? 0 : index == selected ? extra / 2 : extra;
    return std::trunc(unselectedWidth() * (static_cast<float>(index) + 0.5f) + push);
}

void UIDynamicCheckBoxGroup::layOut() {
    strip_->setPosition({-getContentSize().width / 2, 0});
    showEntries(nullptr);
    if (!highlight_) return;
    highlight_->setScaleX(selectedWidth() / highlight_->getContentSize().width);
    highlight_->setPosition({middleOf(current_, current_), 0});
}

void UIDynamicCheckBoxGroup::showEntries(const TabMotion* motion) {
    for (int index = 0; hasEntry(index); ++index) {
        const TabState open = index == current_ ? TabState::Selected : TabState::Unselected;
        const TabState state = locked_.contains(index) ? TabState::Locked : open;
        const float width = state == TabState::Selected ? selectedWidth() : unselectedWidth();
        entries_[index]->show(style_, state, middleOf(index, current_), width, motion);
    }
}

void UIDynamicCheckBoxGroup::update(float) {
    if (!std::exchange(changed_, false)) return;
    showEntries(&transition_);
    if (!keepsTouch_) scheduleOnce("unlock", transition_.seconds, [this] { setEnableUserTouch(true); });
    if (locked_.contains(current_)) return;

    setCurrentLayerByIndex(current_, false);
    runDataAction(selectAction_);
    if (!highlight_) return;
    // Told where to be on each step, since the pages that turn meanwhile move it too.
    const float from = highlight_->getPosition().x;
    highlightMotion_.play(*highlight_, engine::act::tween(highlightMotion_.seconds, [this, from](float progress) {
        highlight_->setPosition({engine::lerp(from, middleOf(current_, current_), progress), 0});
    }));
}

void UIDynamicCheckBoxGroup::setCurLayerIndex(int index) {
    if (!hasEntry(index) || index == current_) return;
    current_ = index;
    changed_ = true;
}

void UIDynamicCheckBoxGroup::setControlUnOpen(int index) {
    if (locked_.insert(index).second) locksChanged();
}

void UIDynamicCheckBoxGroup::removeControlUnOpen(int index) {
    if (locked_.erase(index) > 0) locksChanged();
}

void UIDynamicCheckBoxGroup::locksChanged() {
    changed_ = true;
    if (pages_) pages_->refreshFormLvMapInfo(locked_, current_);
}

void UIDynamicCheckBoxGroup::setCurrentLayerByIndex(int index, bool force) {
    if (pages_ && (force || index != currentPage_) && pages_->scrollToEntry(index)) currentPage_ = index;
}

void UIDynamicCheckBoxGroup::jumpToIndex(int index) {
    if (pages_ && pages_->jumpToEntry(index)) currentPage_ = index;
}

void UIDynamicCheckBoxGroup::onChildCreateComplete() {
    setCurrentLayerByIndex(current_, true);
}

void UIDynamicCheckBoxGroup::onFormReadyLogic() {
    const auto mode = FitMode{layoutValue(FormDataType::FitMode)};
    const engine::Rect given = UIManager::instance().getBlockRect(getFormName(), getElementName());
    const Vec2 scale = UIManager::instance().getUIScale();
    const engine::Rect scaled{std::trunc(given.x * scale.x), std::trunc(given.y * scale.y),
                              std::trunc(given.width * scale.x), std::trunc(given.height * scale.y)};

    if (mode == FitMode::MoveOnly) placeAt(engine::Rect::at(scaled.centre() - given.size().centre(), given.size()));
    if (mode == FitMode::Stretch || mode == FitMode::StretchStrip) placeAt(scaled);
    if (mode == FitMode::StretchStrip) layOut();
    if (pages_) pages_->setPosition(convertToNodeSpace({0, 0}));
}

void UIDynamicCheckBoxGroup::setNodeTipIcon(Node* icon, int index, int tag, TipNodePosType place) {
    if (!icon || !hasEntry(index)) return;
    // The places go by columns of three: level, above and below.
    constexpr std::array<float, 3> kColumns{-1, 0, 1};
    constexpr std::array<float, 3> kRows{0, 1, -1};
    const auto number = static_cast<std::size_t>(place <= TipNodePosType::BottomRight ? place : TipNodePosType::Centre);
    const Vec2 reach{getContentSize().width / static_cast<float>(entries_.size()) / 4, getContentSize().height / 2};

    icon->setVisible(false);
    icon->setPosition(reach * Vec2(kColumns[number / kRows.size() % kColumns.size()], kRows[number % kRows.size()]));
    entries_[index]->tipAnchor().addChild(icon, kTipZ, tag);
}

engine::Node* UIDynamicCheckBoxGroup::getTipIcon(int index, int tag) const {
    return hasEntry(index) ? entries_[index]->tipAnchor().getChildByTag(tag) : nullptr;
}

void UIDynamicCheckBoxGroup::setNodeTipIconPosOffset(int index, int tag, Vec2 offset) {
    if (Node* icon = getTipIcon(index, tag)) icon->setPosition(icon->getPosition() + offset);
}

void UIDynamicCheckBoxGroup::showNodeTipIcon(int index, int tag, bool show) {
    if (Node* icon = getTipIcon(index, tag)) icon->setVisible(show);
}

}  // namespace cc
