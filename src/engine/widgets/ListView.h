#pragma once

#include <optional>
#include <vector>

#include "engine/widgets/ScrollView.h"

namespace engine {

/// A scroll view that lines its items up, top to bottom or left to right, by their content sizes. An item is any node.
/// The list lays itself out before it is next drawn or scrolled; call `forceLayout` to have it done now, or after
/// resizing an item. Anchors are fractions of the window or of an item, with (0, 0) at the lower left.
class ListView : public ScrollView {
public:
    /// Where items sit across the list. One that speaks of the other axis means left, or top.
    enum class Gravity { Left = 0, Right = 1, CentreHorizontal = 2, Top = 3, Bottom = 4, CentreVertical = 5 };
    /// The spot in the window on which an item comes to rest after a drag.
    enum class Magnet { None = 0, Centre = 1, BothEnds = 2, Left = 3, Right = 4, Top = 5, Bottom = 6 };

    using ScrollView::ScrollView;

    void setContentSize(Size size) override;
    void setDirection(Direction direction) override;
    void setGravity(Gravity gravity);
    void setItemMargin(float margin);
    float getItemMargin() const { return margin_; }
    void setMagnet(Magnet magnet) { magnet_ = magnet; }
    Magnet getMagnet() const { return magnet_; }

    void pushBackItem(Node* item) { insertItem(item, getItemCount()); }
    /// The index is clamped. Null is ignored.
    void insertItem(Node* item, int index);
    void removeItem(int index);
    void removeAllItems();
    int getItemCount() const { return static_cast<int>(items_.size()); }
    /// Null if there is no such item.
    Node* getItem(int index) const;

    void forceLayout();

    /// The container position, not clamped, that brings a point of an item onto a point of the window.
    /// The index is clamped; with no items the result is (0, 0).
    Vec2 getPositionShowingItem(int index, Vec2 viewAnchor, Vec2 itemAnchor);
    /// The item whose anchor is nearest to the window's when the container is at `position`; nothing with no items.
    std::optional<int> findClosestItem(Vec2 position, Vec2 anchor);
    void jumpToItem(int index, Vec2 viewAnchor, Vec2 itemAnchor);
    void scrollToItem(int index, Vec2 viewAnchor, Vec2 itemAnchor, float seconds);

    void visit(Renderer& renderer, const Transform& parentToWorld) override;

protected:
    /// Also brings the nearest item onto the magnet, if nothing else is under way.
    void endDrag(Vec2 velocity) override;
    /// Corrects the flight so that it ends with an item on the magnet.
    void fling(Vec2 delta, Vec2 velocity) override;
    void settleLayout() override;

    /// The magnet as an anchor, for a container that is moving this way.
    Vec2 getMagnetAnchor(Vec2 movement) const;

private:
    bool isHorizontal() const { return getDirection() == Direction::Horizontal; }
    float crossFraction() const;
    std::optional<Vec2> magnetStopNear(Vec2 position, Vec2 movement);

    std::vector<RefPtr<Node>> items_;
    Gravity gravity_ = Gravity::Left;
    Magnet magnet_ = Magnet::None;
    float margin_ = 0;
    bool layoutIsStale_ = false;
};

}  // namespace engine
