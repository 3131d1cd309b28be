#pragma once

#include <deque>
#include <functional>
#include <optional>

#include "engine/scene/Node.h"

namespace engine {

class ScrollBar;
class TouchListener;
struct Touch;
struct WheelEvent;

/// A window, the size of its content size, onto a larger node that the player drags, flings or turns with the wheel.
/// Add what is to scroll to `getInnerContainer()`. Outside the window it is neither drawn nor touched.
///
/// The container's position is (0, 0) when its lower left corner shows, and negative when the view is further up or
/// to the right. Percents run from 0 at the top (or left) to 100 at the bottom (or right), and are clamped.
///
/// A drag may start on a button inside the view: once it is plainly a drag, the button's touch is cancelled.
class ScrollView : public Node {
public:
    enum class Direction { None = 0, Vertical = 1, Horizontal = 2, Both = 3 };
    enum class Pace { Steady, Slowing };
    enum class ScrollEvent {
        ScrollingBegan,  ///< By the player's finger or wheel.
        ContainerMoved,  ///< For any reason, jumps too. The listener may move the container in turn.
        ScrollingEnded,  ///< The container has come to rest after a drag or an animated scroll.
    };
    using ScrollListener = std::function<void(ScrollEvent)>;

    explicit ScrollView(Size size = {}, Direction direction = Direction::Vertical);

    void setContentSize(Size size) override;
    virtual void setDirection(Direction direction) { direction_ = direction; }
    Direction getDirection() const { return direction_; }

    /// On at first: a drag that is let go while moving carries on.
    void setInertiaEnabled(bool enabled) { hasInertia_ = enabled; }
    /// Off at first: the container may be pulled past its ends, and springs back.
    void setBounceEnabled(bool enabled) { bounces_ = enabled; }
    /// Switching it off lets go of a drag in progress, and silences the wheel too.
    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return touchEnabled_; }
    /// On at first: a touch in the window reaches nothing under the view.
    void setSwallowTouches(bool swallows);
    /// Off at first. The bar shows while the container moves.
    void setScrollBarEnabled(bool enabled);
    /// How far the bar keeps from the side it runs along (x) and from that side's ends (y).
    void setScrollBarInset(Vec2 inset);
    void setScrollListener(ScrollListener listener) { listener_ = std::move(listener); }

    Node* getInnerContainer() const { return container_; }
    /// The container is never smaller than the window. What shows at the top left stays there, as far as it can.
    void setInnerContainerSize(Size size);
    Size getInnerContainerSize() const { return container_->getContentSize(); }
    /// Not clamped, and does not stop a scroll in progress.
    void setInnerContainerPosition(Vec2 position);
    Vec2 getInnerContainerPosition() const { return container_->getPosition(); }

    /// Along the view's direction; up and down if it has both.
    float getScrolledPercent() const;
    void jumpToPercent(float percent);
    void jumpToTop() { jumpToPercent(0); }
    void jumpToBottom() { jumpToPercent(kEnd); }
    /// A touch interrupts an animated scroll.
    void scrollToPercent(float percent, float seconds, Pace pace = Pace::Slowing);
    void scrollToTop(float seconds, Pace pace = Pace::Slowing) { scrollToPercent(0, seconds, pace); }
    void scrollToBottom(float seconds, Pace pace = Pace::Slowing) { scrollToPercent(kEnd, seconds, pace); }
    /// The same for a position of the container, which is clamped.
    void jumpTo(Vec2 position);
    void scrollTo(Vec2 position, float seconds, Pace pace = Pace::Slowing);

    bool isDragging() const { return finger_ && finger_->dragging; }
    /// In an animated scroll, a fling or a bounce.
    bool isAutoScrolling() const { return glide_ || springVelocity_; }
    void stopAutoScroll();

    void onEnter() override;
    void onExit() override;
    void update(float seconds) override;
    void visit(Renderer& renderer, const Transform& parentToWorld) override;
    bool hidesChildrenAt(Vec2 world) const override { return !containsWorldPoint(world); }

protected:
    /// The finger has moved this far, in the view's space and along its direction.
    virtual void dragBy(Vec2 delta);
    /// The finger has let go, at this many units a second. Starts a bounce or a fling, if one is due.
    virtual void endDrag(Vec2 velocity);
    /// Sets the container off on a flight that, if it meets no end, comes to rest `delta` further on.
    virtual void fling(Vec2 delta, Vec2 velocity);
    /// How far a position of the container lies beyond its ends; zero inside them.
    virtual Vec2 getOvershoot(Vec2 position) const { return position - clampPosition(position); }
    /// Called before the container's size is relied on, for a view that works that size out lazily.
    virtual void settleLayout() {}

    Vec2 clampPosition(Vec2 position) const;
    /// Zeroes the parts of a vector in which the view does not scroll.
    Vec2 alongDirection(Vec2 vector) const;

private:
    static constexpr float kEnd = 100;

    struct Finger {
        int id = 0;
        bool dragging = false;
        /// How far it moved in each of the last few ticks, the latest last.
        std::deque<Vec2> recentMoves;
    };
    struct Glide {
        Vec2 from;
        Vec2 to;
        float seconds = 0;
        Pace pace = Pace::Slowing;
        float elapsed = 0;
    };

    void listenToInput();
    bool acceptsInputAt(Vec2 world) const;
    bool beginTouch(const Touch& touch);
    void moveTouch(const Touch& touch);
    void releaseFinger(Vec2 velocity);
    Vec2 fingerVelocity() const;
    void turnWheel(WheelEvent& wheel);

    Vec2 scrollRange() const;
    Vec2 positionAtPercent(float percent) const;
    void stepGlide(float seconds);
    void stepSpring(float seconds);
    void notify(ScrollEvent event);

    RefPtr<Node> container_;
    RefPtr<ScrollBar> bar_;
    RefPtr<TouchListener> watcher_;
    RefPtr<TouchListener> backstop_;
    ScrollListener listener_;
    Direction direction_;
    Size wantedInnerSize_;
    bool hasInertia_ = true;
    bool bounces_ = false;
    bool touchEnabled_ = true;
    std::optional<Finger> finger_;
    std::optional<Glide> glide_;
    std::optional<Vec2> springVelocity_;
};

}  // namespace engine
