/*
 * Ties the node tree to the form layouts: a node gets its form and block index from its names, and
 * a search by name comes down to comparing those indices through elements_. That list runs beside
 * the tree of child nodes, so recording, forgetting and the overridden removal methods have to
 * keep both in step. Entering, leaving and form readiness travel down the list from a node to its
 * elements. Touch checks combine the node's own switches with the state of UIManager.
 */
#include "component/ui/UIBase.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "component/actions/KivoActionDataManager.h"
#include "component/ui/UIManager.h"
#include "component/ui/labels/UILabelBase.h"
#include "engine/actions/Actions.h"
#include "engine/base/Post.h"
#include "engine/input/Listener.h"
#include "engine/input/WheelBlocker.h"

namespace cc {
namespace {

constexpr int kTouchHideLayerZ = 100000;
constexpr float kMaxClickTravel = 20;

void withdrawRefreshFunctions(const UIBase* owner) {
    // A node may be destroyed when there is no manager, and then there is nothing to withdraw.
    UIManager* manager = UIManager::existing();
    if (!manager) return;
    manager->removeUIRefreshFunction(owner);
    manager->removeUIRefreshByNameFunction(owner);
}

/// Walks a copy of the list, which the function may change.
void forEach(UIBase::Elements elements, void (UIBase::*function)()) {
    for (UIBase* element : elements) (element->*function)();
}

}  // namespace

// The control keeps the touch group that is current when it is made; acceptsTouches compares it
// with the group of the moment.
UIBase::UIBase() : touchGroup_(UIManager::instance().getTouchGroup()) {
    setCascadeColorAndOpacityEnabled(true);
}

UIBase::~UIBase() {
    // An element that is also held elsewhere outlives this node, and its owner_ would point at
    // freed memory.
    for (UIBase* element : elements_) element->owner_ = nullptr;
    withdrawRefreshFunctions(this);
}

void UIBase::setUIElementName(const std::string& formName, const std::string& elementName) {
    formName_ = formName;
    elementName_ = elementName;
    const UIManager::UIDataIndex& index = UIManager::instance().getUIDataIndexByName(formName, elementName);
    formIndex_ = index.form;
    blockIndex_ = index.block;
    // Only a block that was found has layout values to read.
    if (blockIndex_ >= 0) alignment_ = layoutValue(FormDataType::Alignment);
}

void UIBase::addElement(UIBase* element) {
    if (!element || element->getParent()) return;
    // The conversion uses this node's present transform, so the node should be in its place before
    // it takes elements.
    element->setHomePosition(convertToNodeSpace(element->getPosition()));
    addChild(element);
    recordElement(*element);
}

void UIBase::recordElement(UIBase& element) {
    // The previous owner's list may hold the last reference, so the element is kept alive while it
    // changes lists.
    const engine::RefPtr<UIBase> held = &element;
    if (element.owner_) element.owner_->forgetElement(&element);
    elements_.push_back(held);
    element.owner_ = this;
}

void UIBase::forgetElement(const engine::Node* element) {
    const auto found = std::ranges::find_if(elements_, [element](const UIBase* own) { return own == element; });
    if (found == elements_.end()) return;
    (*found)->owner_ = nullptr;
    (*found)->autorelease();
    elements_.erase(found);
}

UIBase* UIBase::findChildByName(const std::string& formName, const std::string& elementName) {
    const UIManager::UIDataIndex& index = UIManager::instance().getUIDataIndexByName(formName, elementName);
    return findChildByIndex(index.form, index.block);
}

UIBase* UIBase::findChildByIndex(int form, int block) {
    // A node outside any layout has -1 for both indices, and would otherwise match a search for a
    // name that has none.
    if (form < 0 || block < 0) return nullptr;
    if (form == formIndex_ && block == blockIndex_) return this;
    for (UIBase* element : elements_) {
        if (UIBase* found = element->findChildByIndex(form, block)) return found;
    }
    return nullptr;
}

void UIBase::onTap(const std::string& name, std::function<void()> handler) {
    UIBase* control = find(name);
    // A control has one such callback, so this replaces an earlier one; an empty handler leaves
    // the earlier one in place.
    if (control && handler) control->setTouchEndCallback([handler = std::move(handler)](UIBase*) { handler(); });
}

void UIBase::setLabel(const std::string& name, const std::string& text) {
    if (auto* label = find<UILabelBase>(name)) label->setString(text);
}

void UIBase::setLabel(const std::string& name, int number) {
    if (auto* label = find<UILabelBase>(name)) label->setString(number);
}

void UIBase::showElement(const std::string& name, bool visible) {
    if (UIBase* element = find(name)) element->setVisible(visible);
}

bool UIBase::addToElement(const std::string& name, engine::Node* node) {
    UIBase* holder = find(name);
    if (!holder || !node) return false;
    holder->addChild(node);
    return true;
}

void UIBase::onRefresh(const std::string& event, std::function<void()> handler) {
    // Registered under this node, which is how onExit finds it to withdraw. A node that enters the
    // scene again has to register again.
    UIManager::instance().registerUIRefreshFunctionWithName(event, this, std::move(handler));
}

void UIBase::setTouchAndHoldCallback(TouchCallback callback, float seconds) {
    touchAndHold_ = std::move(callback);
    holdSeconds_ = seconds;
}

engine::TouchListener& UIBase::addTouchListener() {
    // A control has at most one touch listener of its own, so a second call discards the first
    // listener along with its callbacks.
    removeListener(touchListener_);
    touchListener_ = engine::make<engine::TouchListener>();
    addListener(touchListener_);
    return *touchListener_;
}

void UIBase::setSwallowTouches(bool swallow) {
    // Without a listener the request is dropped, not kept for one that is added later.
    if (touchListener_) touchListener_->swallowsTouches = swallow;
}

bool UIBase::isSwallowTouches() const {
    return touchListener_ && touchListener_->swallowsTouches;
}

void UIBase::setTouchEnable(bool enable) {
    if (enable) return releaseTouchHideLayer();
    // Switching off twice must not stack a second layer, since only one is remembered for removal.
    if (touchHideLayer_) return;

    auto* listener = engine::make<engine::TouchListener>();
    listener->onBegan = [](engine::Touch& touch) {
        touch.stopPropagation();
        return true;
    };
    touchHideLayer_ = engine::Node::create();
    touchHideLayer_->addListener(listener);
    touchHideLayer_->addListener(engine::makeWheelBlocker([] { return true; }));
    addChild(touchHideLayer_, kTouchHideLayerZ);
}

void UIBase::releaseTouchHideLayer() {
    if (!touchHideLayer_) return;
    // The member gives up the layer at once, but the layer itself stays in the tree until the
    // posted task runs.
    engine::post(liveness().guard([layer = std::move(touchHideLayer_)] { layer->removeFromParent(); }));
}

bool UIBase::acceptsTouches() const {
    // Every bit of the control's group must be set in the current one. A control made under 1
    // passes while the group is 3, as 1 & ~3 is 0, but not while it is 2, as 1 & ~2 is 1.
    const bool groupAllowed = (touchGroup_ & ~UIManager::instance().getTouchGroup()) == 0;
    return groupAllowed && isShown() && isTouchEnable() && getEnableUserTouch();
}

bool UIBase::acceptsPressAt(engine::Vec2 world) const {
    const bool inTransition = getActionByTag(kEnterActionTag) || getActionByTag(kOutActionTag);
    return acceptsTouches() && !inTransition && getTouchRectInWorldTransform().contains(world);
}

bool UIBase::isClick(engine::Vec2 world, engine::Vec2 originWhenPressed) const {
    // Measures how far the control has moved, not the finger. With a limit of 20 on each axis, an
    // origin that went from (100, 200) to (100, 215) still gives a click, and one at (100, 225)
    // does not. Ignoring the scroll check waives this test, but not the one for the rectangle.
    const engine::Vec2 travel = convertToWorldSpace({0, 0}) - originWhenPressed;
    const bool stayed = std::abs(travel.x) < kMaxClickTravel && std::abs(travel.y) < kMaxClickTravel;
    return (stayed || UIManager::instance().isIgnoreScrollCheck()) && getTouchRectInWorldTransform().contains(world);
}

void UIBase::catchTouches(TouchCatching catching, int outsideAction) {
    if (catching != TouchCatching::Catch && catching != TouchCatching::CatchAndActOutside) return;
    catchesTouches_ = true;
    engine::TouchListener& listener = addTouchListener();
    listener.swallowsTouches = true;
    listener.onBegan = [this](engine::Touch&) {
        // A refused touch is not claimed, so a hidden or disabled control does not block what lies
        // below it.
        if (!acceptsTouches()) return false;
        notify(touchEnter_);
        return true;
    };
    listener.onEnded = [this, catching, outsideAction](engine::Touch& touch) {
        // Runs wherever the touch ends, inside the rectangle or not, and before the outside
        // action.
        notify(touchEnd_);
        const bool outside = !getTouchRectInWorldTransform().contains(touch.location);
        if (catching == TouchCatching::CatchAndActOutside && outside) runDataAction(outsideAction);
    };
    // The condition is asked anew each time, so it follows later changes to swallowing and
    // visibility.
    addListener(engine::makeWheelBlocker([this] { return acceptsTouches() && isSwallowTouches(); }));
}

void UIBase::notify(TouchCallback callback) {
    if (callback) callback(this);
}

void UIBase::runDataAction(int actionId, int tag) {
    KivoActionDataManager::instance().runActionByNode(this, actionId, tag);
}

void UIBase::runEnterActionBy(const ActionWrap& wrap) {
    // A skip leaves out the whole branch: the elements' actions and the delegate as well.
    if (UIManager::instance().skipsEnterAction(*this)) return;
    // An earlier transition may have left the node elsewhere, which would shift the start of this
    // one.
    setPosition(homePosition_);
    startTransition(enterActionId_, kEnterActionTag, wrap);
    // The elements run their plain actions; the wrap applies to this node alone.
    forEach(elements_, &UIBase::runEnterAction);
    enterActionDelegate(this);
}

void UIBase::runOutActionBy(const ActionWrap& wrap) {
    if (UIManager::instance().skipsOutAction(*this)) return;
    startTransition(outActionId_, kOutActionTag, wrap);
    forEach(elements_, &UIBase::runOutAction);
    outActionDelegate(this);
}

void UIBase::startTransition(int actionId, int tag, const ActionWrap& wrap) {
    // Both are stopped, even if no action follows, so that entering and leaving never pull at the
    // node together.
    stopActionByTag(kEnterActionTag);
    stopActionByTag(kOutActionTag);
    if (actionId != kNoAction) {
        KivoActionDataManager::instance().runActionByNodeBy(this, actionId, wrap, tag);
    } else if (wrap) {
        runAction(wrap(nullptr));
    }
}

engine::Action* UIBase::createUIEaseAction(UIEaseType type, engine::Action* action) {
    using engine::Ease;
    // Both enumerations list each family as in, out, in-out.
    constexpr int kFamilySize = 3;
    // Must list the families in the order of UIEaseType, whose value is turned into an index here.
    constexpr std::array kFamilies{Ease::BackIn, Ease::BounceIn, Ease::CircleIn, Ease::CubicIn, Ease::ElasticIn,
                                   Ease::ExpoIn, Ease::QuadIn,   Ease::QuartIn,  Ease::QuintIn, Ease::SineIn};
    if (type < UIEaseType::BackIn || type > UIEaseType::SineInOut) return action;
    // CubicOut is 10: 10 / 3 picks entry 3, CubicIn, and 10 % 3 adds 1, which gives the out form
    // of that family.
    const int number = static_cast<int>(type);
    const int ease = static_cast<int>(kFamilies[number / kFamilySize]) + number % kFamilySize;
    return engine::act::ease(static_cast<Ease>(ease), action);
}

void UIBase::onFormReady() {
    // A node's own logic runs before that of its elements, so it cannot count on theirs being
    // done.
    onFormReadyLogic();
    forEach(elements_, &UIBase::onFormReady);
}

void UIBase::beforeRunEnterAction() {
    // Does nothing but pass the call down, so an override that leaves out this version cuts its
    // elements off.
    forEach(elements_, &UIBase::beforeRunEnterAction);
}

void UIBase::setCascadeColorAndOpacityEnabled(bool enabled) {
    setCascadeColorEnabled(enabled);
    setCascadeOpacityEnabled(enabled);
}

void UIBase::addChild(engine::Node* child, int z, Fit) {
    if (!child) return;
    const engine::Size size = child->getContentSize();
    // Each axis is scaled by itself, so proportions may change: a 50 by 20 child in a 100 by 80
    // node gets (2, 4). An empty child keeps its scale, which avoids a division by zero.
    if (size.width > 0 && size.height > 0) child->setScaleXY(getContentSize().toVec2() / size.toVec2());
    addChild(child, z);
}

void UIBase::removeChild(engine::Node* child, Cleanup cleanup) {
    if (child && child->getParent() == this) forgetElement(child);
    Node::removeChild(child, cleanup);
}

void UIBase::removeFromParent() {
    // The owner need not be the parent, so removal from the parent alone could leave this node
    // listed as an element.
    if (owner_) owner_->forgetElement(this);
    Node::removeFromParent();
}

void UIBase::onEnter() {
    Node::onEnter();
    enterDelegate(this);
}

void UIBase::onExit() {
    // The handlers are set aside while they run, since one that removes this node brings us here again.
    auto handlers = std::exchange(exitDelegate, {});
    handlers(this);
    // Handlers added during the run are appended as one handler that calls them in order. They
    // first run at the next exit, after the older ones.
    if (!exitDelegate.empty()) handlers += std::move(exitDelegate);
    exitDelegate = std::move(handlers);

    Node::onExit();
    // Comes last, so that functions registered during the exit are withdrawn too.
    withdrawRefreshFunctions(this);
}

}  // namespace cc
