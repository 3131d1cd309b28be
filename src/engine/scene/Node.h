#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/base/Liveness.h"
#include "engine/base/Ref.h"

namespace engine {

class Action;
class Listener;
class Renderer;

constexpr int kNoTag = -1;

/// An element of the scene graph: a place, a tint, children, and the actions, timers and listeners that work on it.
///
/// A node's own space has its origin at the lower left of its content; the anchor point (a fraction of the
/// content size) is the spot that sits at its position and about which it turns and scales.
///
/// A parent owns its children. A node that is removed lives to the end of the tick, so it is safe to remove
/// one from inside any of its callbacks. Actions, timers and listeners work only while the node is running,
/// that is, part of the running scene.
class Node : public Ref {
public:
    static Node* create() { return make<Node>(); }

    Node();
    ~Node() override;
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    // Place. The one-axis setters go through the virtual ones.

    virtual void setPosition(Vec2 position);
    void setPositionX(float x) { setPosition({x, position_.y}); }
    void setPositionY(float y) { setPosition({position_.x, y}); }
    Vec2 getPosition() const { return position_; }

    virtual void setScaleXY(Vec2 scale);
    void setScale(float scale) { setScaleXY({scale, scale}); }
    void setScaleX(float x) { setScaleXY({x, scale_.y}); }
    void setScaleY(float y) { setScaleXY({scale_.x, y}); }
    Vec2 getScaleXY() const { return scale_; }
    float getScaleX() const { return scale_.x; }
    float getScaleY() const { return scale_.y; }

    /// z is the ordinary rotation. Turning about x or y foreshortens the node, without perspective.
    virtual void setRotation3D(Vec3 degrees);
    void setRotation(float degrees) { setRotation3D({rotation_.x, rotation_.y, degrees}); }
    Vec3 getRotation3D() const { return rotation_; }
    float getRotation() const { return rotation_.z; }

    void setSkew(Vec2 degrees);
    Vec2 getSkew() const { return skew_; }

    virtual void setAnchorPoint(Vec2 fraction);
    Vec2 getAnchorPoint() const { return anchorPoint_; }

    virtual void setContentSize(Size size);
    virtual Size getContentSize() const { return contentSize_; }

    // Spaces. World space is the running scene's, in design units.

    const Transform& getNodeToParentTransform() const;
    virtual Transform getNodeToWorldTransform() const;
    Vec2 convertToWorldSpace(Vec2 local) const { return getNodeToWorldTransform().apply(local); }
    Vec2 convertToNodeSpace(Vec2 world) const { return getNodeToWorldTransform().inverse().apply(world); }
    /// The content's bounds in the parent's space.
    virtual Rect getBoundingBox() const;
    bool containsWorldPoint(Vec2 world) const;

    // Look.

    virtual void setVisible(bool visible) { visible_ = visible; }
    bool isVisible() const { return visible_; }
    /// Visible, and under no hidden ancestor.
    bool isShown() const;

    virtual void setColor(Color color);
    Color getColor() const { return color_; }
    virtual void setOpacity(std::uint8_t opacity);
    std::uint8_t getOpacity() const { return opacity_; }

    /// Whether the children are tinted, or faded, along with this node. Both are off at first.
    void setCascadeColorEnabled(bool enabled);
    void setCascadeOpacityEnabled(bool enabled);
    bool isCascadeColorEnabled() const { return cascadesColor_; }
    bool isCascadeOpacityEnabled() const { return cascadesOpacity_; }
    /// The node's colour and opacity with what cascades down to it.
    Rgba getDisplayedColor() const { return displayedColor_; }

    // Tree.

    void setName(std::string name) { name_ = std::move(name); }
    const std::string& getName() const { return name_; }
    void setTag(int tag) { tag_ = tag; }
    int getTag() const { return tag_; }

    /// Higher draws later; equal z draws in the order of adding; negative z draws under the parent.
    /// A node whose z changes goes last among its new equals.
    void setLocalZOrder(int z);
    int getLocalZOrder() const { return z_; }

    /// Adds a child, taking it from its parent if it has one. Null is ignored.
    void addChild(Node* child);
    void addChild(Node* child, int z);
    void addChild(Node* child, int z, int tag);

    /// Clean-up stops the actions and timers of the node and all below it; without it they wait for the next add.
    enum class Cleanup { No, Yes };
    virtual void removeChild(Node* child, Cleanup cleanup = Cleanup::Yes);
    void removeAllChildren(Cleanup cleanup = Cleanup::Yes);
    virtual void removeFromParent();
    void removeFromParentKeepingActions();

    Node* getParent() const { return parent_; }
    /// In draw order. Walk a copy if the walk may add, remove or reorder children.
    const std::vector<RefPtr<Node>>& getChildren() const { return children_; }
    Node* getChildByTag(int tag) const;
    Node* getChildByName(std::string_view name) const;
    /// This node and all below it.
    int countNodes() const;

    // Life.

    bool isRunning() const { return running_; }
    /// Overrides must call these; they pass the news on to the children.
    virtual void onEnter();
    virtual void onExit();
    virtual void cleanup();

    /// Runs whenever the node leaves the running scene, also when the scene itself ends. There is one.
    void setOnExitCallback(std::function<void()> callback) { onExitCallback_ = std::move(callback); }
    const std::function<void()>& getOnExitCallback() const { return onExitCallback_; }

    /// For callbacks that may outlive the node: `post(liveness().guard([this] { ... }))`.
    const Liveness& liveness() const { return liveness_; }

    /// Holds the node's own actions, timers and listeners; not its children's.
    void setPaused(bool paused) { paused_ = paused; }
    bool isActive() const { return running_ && !paused_; }

    // Actions (engine/actions/Actions.h). One that starts in this tick takes its first step in the next.

    /// Returns the action. Null is ignored.
    Action* runAction(Action* action);
    void stopAction(Action* action);
    /// Stops every action with this tag.
    void stopActionByTag(int tag);
    void stopAllActions();
    Action* getActionByTag(int tag) const;
    int getNumberOfRunningActions() const { return static_cast<int>(actions_.size()); }

    // Per-tick updates and timers (see Scheduler).

    /// Has `update` called every tick; lower priorities go first.
    void scheduleUpdate(int priority = 0);
    void unscheduleUpdate();
    virtual void update(float /*seconds*/) {}

    /// Repeats until unscheduled; an interval of 0 is every tick. The callback is given the seconds elapsed.
    void schedule(std::string_view key, float interval, std::function<void(float)> callback);
    /// Fires `times` times in all, first after `delay`.
    void schedule(std::string_view key, float interval, int times, float delay, std::function<void(float)> callback);
    void scheduleOnce(std::string_view key, float delay, std::function<void()> callback);
    void unschedule(std::string_view key);
    /// Ends the update and every timer.
    void unscheduleAll();
    bool isScheduled(std::string_view key) const;

    // Input (engine/input/Listener.h).

    void addListener(Listener* listener);
    void removeListener(Listener* listener);
    void removeAllListeners();
    const std::vector<RefPtr<Listener>>& getListeners() const { return listeners_; }
    /// For a node that clips: no touch begins among its descendants at a point where they are cut off.
    virtual bool hidesChildrenAt(Vec2 /*world*/) const { return false; }

    // Traversal: once a tick for every shown node, whether or not the tick is drawn.

    virtual void visit(Renderer& renderer, const Transform& parentToWorld);
    virtual void draw(Renderer& /*renderer*/, const Transform& /*toWorld*/) {}

protected:
    /// The children under the node, the node's own `draw`, then the children over it.
    void visitContents(Renderer& renderer, const Transform& toWorld);

    virtual void onChildAdded(Node& /*child*/) {}
    virtual void onDisplayedColorChanged() {}

private:
    friend class Scheduler;

    void insertChild(RefPtr<Node> child);
    void refreshDisplayedColor();
    void refreshChildColors();
    void stepActions(float seconds, std::uint64_t tick);

    Vec2 position_{0, 0};
    Vec2 scale_{1, 1};
    Vec3 rotation_{0, 0, 0};
    Vec2 skew_{0, 0};
    Vec2 anchorPoint_{0, 0};
    Size contentSize_;
    mutable Transform toParent_;
    mutable bool transformIsStale_ = false;

    bool visible_ = true;
    bool running_ = false;
    bool paused_ = false;
    bool cascadesColor_ = false;
    bool cascadesOpacity_ = false;
    Color color_;
    std::uint8_t opacity_ = kOpaque;
    Rgba displayedColor_;

    // What the scheduler knows of this node, so that the many nodes it doesn't know cost it no search.
    bool listedForActions_ = false;
    bool listedForUpdate_ = false;
    bool mayHaveTimers_ = false;

    int z_ = 0;
    int tag_ = kNoTag;
    Node* parent_ = nullptr;
    std::vector<RefPtr<Node>> children_;
    std::vector<RefPtr<Action>> actions_;
    std::vector<RefPtr<Listener>> listeners_;
    std::string name_;
    std::function<void()> onExitCallback_;
    Liveness liveness_;
};

}  // namespace engine
