#include "engine/widgets/ScrollView.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <glm/common.hpp>
#include <numeric>

#include "engine/base/Clock.h"
#include "engine/input/EventDispatcher.h"
#include "engine/render/Renderer.h"
#include "engine/widgets/ScrollBar.h"

namespace engine {
namespace {

/// A finger that has moved less than this has only trembled.
constexpr float kDragSlop = 6;
/// One that has moved this far is no longer tapping whatever it came down on.
constexpr float kCaptureDistance = 20;
/// How much of the finger's movement the container follows beyond an end.
constexpr float kOvershootGrip = 0.5f;

constexpr std::size_t kVelocityTicks = 6;
constexpr float kSlowestFling = 60;
constexpr float kFastestFling = 6000;
/// A fling at this speed lasts a second.
constexpr float kOneSecondFling = 1500;
/// A slowing glide covers 1 - (1 - t)^power of its way, and so sets off at `power` times its mean speed.
constexpr float kSlowingPower = 4;

/// Of the critically damped spring that pulls the container back inside its ends, in radians a second.
constexpr float kSpringRate = 14;
constexpr float kSpringRestDistance = 0.5f;

constexpr float kWheelStep = 140;
constexpr float kWheelSeconds = 0.3f;

float progress(ScrollView::Pace pace, float t) {
    return pace == ScrollView::Pace::Steady ? t : 1 - std::pow(1 - t, kSlowingPower);
}

}  // namespace

ScrollView::ScrollView(Size size, Direction direction)
    : container_(Node::create()), bar_(make<ScrollBar>()), direction_(direction) {
    for (Node* node : {static_cast<Node*>(this), container_.get()}) {
        node->setCascadeColorEnabled(true);
        node->setCascadeOpacityEnabled(true);
    }
    addChild(container_);
    addChild(bar_, 1);
    setScrollBarEnabled(false);
    listenToInput();
    ScrollView::setContentSize(size);
}

void ScrollView::setContentSize(Size size) {
    const float topGap = getInnerContainerPosition().y + scrollRange().y;
    Node::setContentSize(size);
    container_->setContentSize(
        {std::max(size.width, wantedInnerSize_.width), std::max(size.height, wantedInnerSize_.height)});
    setInnerContainerPosition(clampPosition({getInnerContainerPosition().x, topGap - scrollRange().y}));
}

void ScrollView::setInnerContainerSize(Size size) {
    wantedInnerSize_ = size;
    ScrollView::setContentSize(getContentSize());
}

void ScrollView::setInnerContainerPosition(Vec2 position) {
    if (position == getInnerContainerPosition()) return;
    container_->setPosition(position);
    bar_->wake();
    notify(ScrollEvent::ContainerMoved);
}

void ScrollView::setTouchEnabled(bool enabled) {
    touchEnabled_ = enabled;
    if (!enabled) releaseFinger({0, 0});
}

void ScrollView::setSwallowTouches(bool swallows) {
    backstop_->swallowsTouches = swallows;
}

void ScrollView::setScrollBarEnabled(bool enabled) {
    bar_->setVisible(enabled);
}

void ScrollView::setScrollBarInset(Vec2 inset) {
    bar_->setInset(inset);
}

void ScrollView::notify(ScrollEvent event) {
    if (const auto listener = listener_) listener(event);
}

// Positions.

Vec2 ScrollView::scrollRange() const {
    return glm::max(getInnerContainerSize().toVec2() - getContentSize().toVec2(), Vec2(0));
}

Vec2 ScrollView::clampPosition(Vec2 position) const {
    return glm::clamp(position, -scrollRange(), Vec2(0));
}

Vec2 ScrollView::alongDirection(Vec2 vector) const {
    const bool both = direction_ == Direction::Both;
    return {both || direction_ == Direction::Horizontal ? vector.x : 0,
            both || direction_ == Direction::Vertical ? vector.y : 0};
}

Vec2 ScrollView::positionAtPercent(float percent) const {
    const float fraction = percent > 0 ? std::min(percent / kEnd, 1.0f) : 0;
    const Vec2 now = getInnerContainerPosition();
    if (direction_ == Direction::Horizontal) return {-scrollRange().x * fraction, now.y};
    return {now.x, -scrollRange().y * (1 - fraction)};
}

float ScrollView::getScrolledPercent() const {
    const Vec2 position = clampPosition(getInnerContainerPosition());
    const Vec2 range = scrollRange();
    if (direction_ == Direction::Horizontal) return range.x > 0 ? -position.x / range.x * kEnd : 0;
    return range.y > 0 ? (1 + position.y / range.y) * kEnd : 0;
}

void ScrollView::jumpToPercent(float percent) {
    settleLayout();
    jumpTo(positionAtPercent(percent));
}

void ScrollView::scrollToPercent(float percent, float seconds, Pace pace) {
    settleLayout();
    scrollTo(positionAtPercent(percent), seconds, pace);
}

void ScrollView::jumpTo(Vec2 position) {
    settleLayout();
    stopAutoScroll();
    setInnerContainerPosition(clampPosition(position));
}

void ScrollView::scrollTo(Vec2 position, float seconds, Pace pace) {
    settleLayout();
    stopAutoScroll();
    glide_ = Glide{getInnerContainerPosition(), clampPosition(position), seconds, pace};
}

void ScrollView::stopAutoScroll() {
    glide_.reset();
    springVelocity_.reset();
}

// Input.

void ScrollView::listenToInput() {
    // Listeners are asked in reverse draw order. The watcher hangs on a child that is drawn last, so it sees a touch
    // before a button inside can swallow it; the backstop hangs on the view itself, and is asked after them all.
    watcher_ = make<TouchListener>();
    watcher_->onBegan = [this](Touch& touch) { return beginTouch(touch); };
    watcher_->onMoved = [this](Touch& touch) { moveTouch(touch); };
    watcher_->onEnded = [this](Touch&) { releaseFinger(fingerVelocity()); };
    watcher_->onCancelled = [this](Touch&) { releaseFinger({0, 0}); };
    Node* front = Node::create();
    front->addListener(watcher_);
    addChild(front, INT_MAX);

    backstop_ = make<TouchListener>();
    backstop_->onBegan = [this](Touch& touch) { return acceptsInputAt(touch.location); };
    backstop_->swallowsTouches = true;
    addListener(backstop_);

    auto* wheel = make<WheelListener>();
    wheel->onWheel = [this](WheelEvent& event) { turnWheel(event); };
    front->addListener(wheel);
}

bool ScrollView::acceptsInputAt(Vec2 world) const {
    return touchEnabled_ && isShown() && containsWorldPoint(world);
}

bool ScrollView::beginTouch(const Touch& touch) {
    if (!acceptsInputAt(touch.location) || (finger_ && finger_->id != touch.id)) return false;
    settleLayout();
    stopAutoScroll();
    finger_ = Finger{.id = touch.id, .recentMoves = {Vec2(0)}};
    return true;
}

void ScrollView::moveTouch(const Touch& touch) {
    if (!finger_) return;
    const Vec2 here = convertToNodeSpace(touch.location);
    const Vec2 travel = here - convertToNodeSpace(touch.startLocation);
    const float along = length(alongDirection(travel));

    const bool begins = !finger_->dragging;
    // A drag that runs across the view's direction is meant for something else, such as a slider or another list.
    if (begins && (along < kDragSlop || along < length(travel - alongDirection(travel)))) return;
    finger_->dragging = true;
    const Vec2 step = alongDirection(here - convertToNodeSpace(touch.previousLocation));
    finger_->recentMoves.back() += step;

    if (along >= kCaptureDistance) EventDispatcher::instance().captureTouch(touch.id, *watcher_);
    if (begins) notify(ScrollEvent::ScrollingBegan);
    dragBy(begins ? alongDirection(travel) : step);
}

void ScrollView::dragBy(Vec2 delta) {
    const Vec2 now = getInnerContainerPosition();
    if (!bounces_) {
        setInnerContainerPosition(now + delta - getOvershoot(now + delta));
        return;
    }
    // Work with where the container would be if it followed the finger all the way, then give back the slack.
    const Vec2 unhindered = now + getOvershoot(now) * (1 / kOvershootGrip - 1) + delta;
    setInnerContainerPosition(unhindered - getOvershoot(unhindered) * (1 - kOvershootGrip));
}

Vec2 ScrollView::fingerVelocity() const {
    if (!finger_) return {0, 0};
    const auto& moves = finger_->recentMoves;
    const Vec2 velocity =
        std::accumulate(moves.begin(), moves.end(), Vec2(0)) / (static_cast<float>(moves.size()) * kTickSeconds);
    const float speed = length(velocity);
    return speed > kFastestFling ? velocity * (kFastestFling / speed) : velocity;
}

void ScrollView::releaseFinger(Vec2 velocity) {
    if (!finger_) return;
    const bool dragged = finger_->dragging;
    finger_.reset();
    // The game may have begun a scroll of its own from a button's callback, and that has the last word.
    if (!isAutoScrolling()) endDrag(velocity);
    if (dragged && !isAutoScrolling()) notify(ScrollEvent::ScrollingEnded);
}

void ScrollView::endDrag(Vec2 velocity) {
    const float speed = length(velocity);
    if (getOvershoot(getInnerContainerPosition()) != Vec2(0)) {
        springVelocity_ = Vec2(0);
    } else if (hasInertia_ && speed >= kSlowestFling) {
        fling(velocity * std::sqrt(speed / kOneSecondFling) / kSlowingPower, velocity);
    }
}

void ScrollView::fling(Vec2 delta, Vec2 velocity) {
    const Vec2 from = getInnerContainerPosition();
    glide_ = Glide{from, from + delta, std::sqrt(length(velocity) / kOneSecondFling)};
}

void ScrollView::turnWheel(WheelEvent& wheel) {
    if (!acceptsInputAt(wheel.location) || finger_) return;
    wheel.stopPropagation();

    // Most mice have one wheel, which must serve a sideways list too.
    const Vec2 notches = wheel.notches;
    const bool sideways = direction_ == Direction::Horizontal;
    const Vec2 step = alongDirection({sideways ? notches.y - notches.x : -notches.x, -notches.y}) * kWheelStep;

    settleLayout();
    const bool continues = glide_ && glide_->seconds == kWheelSeconds;
    const Vec2 from = continues ? glide_->to : getInnerContainerPosition();
    if (clampPosition(from + step) == from) return;
    scrollTo(from + step, kWheelSeconds);
    if (!continues) notify(ScrollEvent::ScrollingBegan);
}

// Motion.

void ScrollView::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

void ScrollView::onExit() {
    releaseFinger({0, 0});  // Outside the scene we would never hear that the touch has ended.
    Node::onExit();
}

void ScrollView::update(float seconds) {
    if (finger_) {
        if (finger_->recentMoves.size() == kVelocityTicks) finger_->recentMoves.pop_front();
        finger_->recentMoves.emplace_back(0);
    }
    bar_->fade(seconds);

    if (!isAutoScrolling()) return;
    if (glide_) {
        stepGlide(seconds);
    } else {
        stepSpring(seconds);
    }
    if (!isAutoScrolling()) notify(ScrollEvent::ScrollingEnded);
}

void ScrollView::stepGlide(float seconds) {
    glide_->elapsed += seconds;
    const Glide glide = *glide_;
    const bool arrives = glide.elapsed + seconds / 2 >= glide.seconds;
    Vec2 next = lerp(glide.from, glide.to, arrives ? 1 : progress(glide.pace, glide.elapsed / glide.seconds));
    if (arrives) glide_.reset();

    const bool runsPastAnEnd = getOvershoot(glide.to) != Vec2(0) && getOvershoot(next) != Vec2(0);
    if (runsPastAnEnd) {
        glide_.reset();
        if (bounces_) springVelocity_ = (next - getInnerContainerPosition()) / seconds;
        if (!bounces_) next -= getOvershoot(next);
    }
    setInnerContainerPosition(next);
}

void ScrollView::stepSpring(float seconds) {
    const Vec2 now = getInnerContainerPosition();
    const Vec2 overshoot = getOvershoot(now);
    const Vec2 velocity = *springVelocity_ * glm::abs(glm::sign(overshoot));

    // The exact solution over one step, which unlike a stepwise one can't swing back past the end.
    const float decay = std::exp(-kSpringRate * seconds);
    const Vec2 drift = (velocity + overshoot * kSpringRate) * seconds;
    Vec2 remaining = (overshoot + drift) * decay;
    springVelocity_ = (velocity - drift * kSpringRate) * decay;
    if (length(remaining) < kSpringRestDistance) {
        remaining = {0, 0};
        springVelocity_.reset();
    }
    setInnerContainerPosition(now - overshoot + remaining);
}

void ScrollView::visit(Renderer& renderer, const Transform& parentToWorld) {
    if (!isVisible()) return;
    bar_->follow(*this);
    const Transform toWorld = parentToWorld * getNodeToParentTransform();
    renderer.pushClipRect(toWorld.apply(Rect::at({0, 0}, getContentSize())));
    visitContents(renderer, toWorld);
    renderer.popClipRect();
}

}  // namespace engine
