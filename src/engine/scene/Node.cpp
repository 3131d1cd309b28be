/*
 * Implements the scene graph: lazily computed transforms, colours pushed down the tree, children
 * kept sorted by z, and the enter, exit and cleanup calls that travel from parent to child.
 * Callbacks may change the tree in mid-walk, so the walks that run them copy the list or look
 * again after each call, and removed objects are autoreleased rather than dropped. Actions are
 * held here, while updates and timers are kept by the Scheduler, which reaches a node by plain
 * pointer until the destructor has it forgotten.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/Action.h"
#include "engine/input/Listener.h"
#include "engine/scene/Scheduler.h"

namespace engine {
namespace {

template <class T, class Predicate>
T* firstOf(const std::vector<RefPtr<T>>& list, Predicate matches) {
    const auto found = std::find_if(list.begin(), list.end(), [&](const RefPtr<T>& item) { return matches(*item); });
    return found == list.end() ? nullptr : found->get();
}

template <class T>
void eraseFrom(std::vector<RefPtr<T>>& list, const T* item) {
    std::erase_if(list, [item](const RefPtr<T>& other) { return other.get() == item; });
}

/// Calls `function` on the children that `parent` has now, skipping those that it loses on the way.
template <class Function>
void forEachPresentChild(Node& parent, Function function) {
    // The copy holds a reference to each child, so none is destroyed and no iterator breaks while
    // `function` changes the tree.
    for (const RefPtr<Node>& child : std::vector(parent.getChildren())) {
        if (child->getParent() == &parent) function(*child);
    }
}

}  // namespace

Node::Node() = default;

Node::~Node() {
    liveness_.revoke();
    // Others hold plain pointers to this node: the scheduler's lists, its listeners and its
    // children, which may outlive it if referenced elsewhere. Each is cleared here.
    if (Scheduler* scheduler = Scheduler::existing()) scheduler->forget(*this);
    for (Action* action : actions_) action->stop();
    for (Listener* listener : listeners_) listener->node_ = nullptr;
    for (Node* child : children_) child->parent_ = nullptr;
}

// Like the setters below, this just marks the matrix; it is rebuilt at the next read, so several
// changes in a row cost one rebuild.
void Node::setPosition(Vec2 position) {
    position_ = position;
    transformIsStale_ = true;
}

void Node::setScaleXY(Vec2 scale) {
    scale_ = scale;
    transformIsStale_ = true;
}

void Node::setRotation3D(Vec3 degrees) {
    rotation_ = degrees;
    transformIsStale_ = true;
}

void Node::setSkew(Vec2 degrees) {
    skew_ = degrees;
    transformIsStale_ = true;
}

void Node::setAnchorPoint(Vec2 fraction) {
    anchorPoint_ = fraction;
    transformIsStale_ = true;
}

void Node::setContentSize(Size size) {
    contentSize_ = size;
    transformIsStale_ = true;
}

const Transform& Node::getNodeToParentTransform() const {
    if (!transformIsStale_) return toParent_;

    Vec2 scale = scale_;
    // Seen flat, a turn of 60 degrees about y halves the width, since cos 60 is 0.5; beyond 90 the
    // cosine is negative and mirrors the node.
    if (rotation_.y != 0) scale.x *= std::cos(toRadians(rotation_.y));
    if (rotation_.x != 0) scale.y *= std::cos(toRadians(rotation_.x));
    toParent_ = Transform::from(position_, rotation_.z, scale);
    if (skew_ != Vec2(0, 0)) {
        toParent_ = toParent_ * Transform{1, std::tan(toRadians(skew_.y)), std::tan(toRadians(skew_.x)), 1};
    }
    // The translation so far puts the node's origin at position_; it must move so that the anchor
    // lands there. With position (200, 100), scale 2, size 100 x 40 and anchor (0.5, 0.5), the
    // point (-50, -20) maps to (100, 60), from which the anchor (50, 20) comes out at (200, 100).
    const Vec2 origin = toParent_.apply(-anchorPoint_ * contentSize_.toVec2());
    toParent_.tx = origin.x;
    toParent_.ty = origin.y;
    transformIsStale_ = false;
    return toParent_;
}

Transform Node::getNodeToWorldTransform() const {
    return parent_ ? parent_->getNodeToWorldTransform() * getNodeToParentTransform() : getNodeToParentTransform();
}

Rect Node::getBoundingBox() const {
    const Rect content = Rect::at({0, 0}, getContentSize());
    return getNodeToParentTransform().apply(content);
}

bool Node::containsWorldPoint(Vec2 world) const {
    const Rect content = Rect::at({0, 0}, getContentSize());
    return content.contains(convertToNodeSpace(world));
}

bool Node::isShown() const {
    return visible_ && (!parent_ || parent_->isShown());
}

void Node::setColor(Color color) {
    color_ = color;
    refreshDisplayedColor();
}

void Node::setOpacity(std::uint8_t opacity) {
    opacity_ = opacity;
    refreshDisplayedColor();
}

void Node::setCascadeColorEnabled(bool enabled) {
    cascadesColor_ = enabled;
    refreshChildColors();
}

void Node::setCascadeOpacityEnabled(bool enabled) {
    cascadesOpacity_ = enabled;
    refreshChildColors();
}

void Node::refreshDisplayedColor() {
    const Color tint = parent_ && parent_->cascadesColor_ ? parent_->displayedColor_.color() : kWhite;
    const std::uint8_t fade = parent_ && parent_->cascadesOpacity_ ? parent_->displayedColor_.a : kOpaque;
    const Rgba displayed = Rgba::from(color_ * tint, modulate(opacity_, fade));
    // Children depend on displayedColor_ and the cascade flags alone, and a flag change refreshes
    // them itself, so the descent can end here.
    if (displayed == displayedColor_) return;

    displayedColor_ = displayed;
    onDisplayedColorChanged();
    if (cascadesColor_ || cascadesOpacity_) refreshChildColors();
}

void Node::refreshChildColors() {
    for (Node* child : children_) child->refreshDisplayedColor();
}

void Node::setLocalZOrder(int z) {
    if (z == z_) return;
    z_ = z;
    if (!parent_) return;
    // The parent may hold the last reference, and erasing it would destroy the node before it is
    // put back.
    RefPtr<Node> self = this;
    eraseFrom(parent_->children_, this);
    parent_->insertChild(std::move(self));
}

void Node::insertChild(RefPtr<Node> child) {
    // upper_bound finds the place after all equals: adding 0 to z values -1, 0, 0, 2 inserts at
    // index 3. children_ must stay sorted for this search and for visitContents.
    const auto place = std::upper_bound(children_.begin(), children_.end(), child->z_,
                                        [](int z, const RefPtr<Node>& other) { return z < other->z_; });
    children_.insert(place, std::move(child));
}

void Node::addChild(Node* child) {
    if (child) addChild(child, child->z_);
}

void Node::addChild(Node* child, int z) {
    if (!child) return;
    // Actions and timers survive a move between parents; the autorelease in removeChild keeps the
    // child alive while no parent holds it.
    child->removeFromParentKeepingActions();
    child->z_ = z;
    child->parent_ = this;
    insertChild(child);
    child->refreshDisplayedColor();
    onChildAdded(*child);
    if (running_ && child->parent_ == this && !child->running_) child->onEnter();
}

void Node::addChild(Node* child, int z, int tag) {
    if (child) child->tag_ = tag;
    addChild(child, z);
}

void Node::removeChild(Node* child, Cleanup cleanup) {
    if (!child || child->parent_ != this) return;
    // Holds the child to the end of the tick, as it may be calling us from its own callback and
    // the list may have the last reference.
    child->autorelease();
    if (child->running_) child->onExit();
    // The exit callback may have removed the child itself, or given it a new home.
    if (child->parent_ != this || child->running_) return;

    if (cleanup == Cleanup::Yes) child->cleanup();
    child->parent_ = nullptr;
    eraseFrom(children_, child);
}

void Node::removeAllChildren(Cleanup cleanup) {
    forEachPresentChild(*this, [&](Node& child) { removeChild(&child, cleanup); });
}

void Node::removeFromParent() {
    if (parent_) parent_->removeChild(this, Cleanup::Yes);
}

void Node::removeFromParentKeepingActions() {
    if (parent_) parent_->removeChild(this, Cleanup::No);
}

Node* Node::getChildByTag(int tag) const {
    return firstOf(children_, [tag](const Node& child) { return child.tag_ == tag; });
}

Node* Node::getChildByName(std::string_view name) const {
    return firstOf(children_, [name](const Node& child) { return child.name_ == name; });
}

int Node::countNodes() const {
    int count = 1;
    for (const Node* child : children_) count += child->countNodes();
    return count;
}

void Node::onEnter() {
    // Set before the walk, so that a child added during it is entered by addChild, which the
    // copied list would miss. A child's onEnter may also take this node down, so running_ is
    // tested each time.
    running_ = true;
    forEachPresentChild(*this, [this](Node& child) {
        if (running_ && !child.running_) child.onEnter();
    });
}

void Node::onExit() {
    // An override that removes the node before it calls us has been through here already.
    if (!running_) return;
    // Cleared first, so that a child added by an exit callback is not entered.
    running_ = false;
    forEachPresentChild(*this, [](Node& child) {
        if (child.running_) child.onExit();
    });
    // Called through a copy, because the callback may replace onExitCallback_ while it runs.
    if (const auto callback = onExitCallback_) callback();
}

void Node::cleanup() {
    stopAllActions();
    unscheduleAll();
    forEachPresentChild(*this, [](Node& child) { child.cleanup(); });
}

Action* Node::runAction(Action* action) {
    if (!action) return nullptr;
    // An action keeps its progress in itself, so a second run at the same time needs a copy.
    if (action->isRunning()) action = action->clone();

    Scheduler& scheduler = Scheduler::instance();
    actions_.emplace_back(action);
    scheduler.listForActions(*this);
    action->run(*this, scheduler.currentTick());
    return action;
}

void Node::stopAction(Action* action) {
    if (!firstOf(actions_, [action](const Action& other) { return &other == action; })) return;
    action->stop();
    // It may be the very action that is calling us.
    action->autorelease();
    eraseFrom(actions_, action);
}

void Node::stopActionByTag(int tag) {
    while (Action* action = getActionByTag(tag)) stopAction(action);
}

void Node::stopAllActions() {
    while (!actions_.empty()) stopAction(actions_.back());
}

Action* Node::getActionByTag(int tag) const {
    return firstOf(actions_, [tag](const Action& action) { return action.getTag() == tag; });
}

void Node::stepActions(float seconds, std::uint64_t tick) {
    // Any step may start or stop any action, so we look for the next one that is due afresh each time.
    const auto isDue = [tick](const Action& action) { return action.lastTick() != tick; };
    // Testing isActive each round ends the loop at once when a step pauses the node or takes it
    // out of the scene.
    while (Action* action = isActive() ? firstOf(actions_, isDue) : nullptr) {
        action->step(seconds, tick);
        // If the step stopped the action itself, autorelease has kept it alive for isDone, and
        // stopAction ignores one no longer listed.
        if (action->isDone()) stopAction(action);
    }
}

void Node::scheduleUpdate(int priority) {
    Scheduler::instance().scheduleUpdate(*this, priority);
}

void Node::unscheduleUpdate() {
    if (listedForUpdate_) Scheduler::instance().unscheduleUpdate(*this);
}

void Node::schedule(std::string_view key, float interval, std::function<void(float)> callback) {
    schedule(key, interval, Scheduler::kForever, interval, std::move(callback));
}

void Node::schedule(std::string_view key, float interval, int times, float delay, std::function<void(float)> callback) {
    // Stays set after the timers have run out, which costs no more than a fruitless search;
    // unscheduleAll clears it.
    mayHaveTimers_ = true;
    Scheduler::instance().addTimer(this, this, key, {interval, times, delay}, std::move(callback));
}

void Node::scheduleOnce(std::string_view key, float delay, std::function<void()> callback) {
    schedule(key, 0, 1, delay, [callback = std::move(callback)](float) { callback(); });
}

void Node::unschedule(std::string_view key) {
    if (mayHaveTimers_) Scheduler::instance().unschedule(this, key);
}

void Node::unscheduleAll() {
    unscheduleUpdate();
    if (std::exchange(mayHaveTimers_, false)) Scheduler::instance().unscheduleAll(this);
}

bool Node::isScheduled(std::string_view key) const {
    return mayHaveTimers_ && Scheduler::instance().isScheduled(this, key);
}

void Node::addListener(Listener* listener) {
    if (!listener) return;
    listener->remove();
    listener->node_ = this;
    listeners_.emplace_back(listener);
}

void Node::removeListener(Listener* listener) {
    if (!listener || listener->node_ != this) return;
    listener->node_ = nullptr;
    listener->autorelease();
    eraseFrom(listeners_, listener);
}

void Node::removeAllListeners() {
    while (!listeners_.empty()) removeListener(listeners_.back());
}

void Node::visit(Renderer& renderer, const Transform& parentToWorld) {
    if (visible_) visitContents(renderer, parentToWorld * getNodeToParentTransform());
}

void Node::visitContents(Renderer& renderer, const Transform& toWorld) {
    bool drawn = false;
    for (std::size_t index = 0; index < children_.size();) {
        Node* child = children_[index];
        // With children at z -1, 0 and 3, the node draws itself between the first two. The index
        // stays put, so the child at 0 is visited in the next round.
        if (!drawn && child->z_ >= 0) {
            drawn = true;
            draw(renderer, toWorld);
            continue;
        }
        child->visit(renderer, toWorld);
        // A frame clip that ends during its visit may remove itself; the next child has then moved up.
        if (index < children_.size() && children_[index].get() == child) ++index;
    }
    // No child with a z of 0 or more was met, so the node's own drawing comes last.
    if (!drawn) draw(renderer, toWorld);
}

}  // namespace engine
