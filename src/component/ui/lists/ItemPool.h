#pragma once

/// A long run of equal rows, of which only those in view exist: a row that scrolls out is filled anew and comes back in
/// at the other end. It is the only item of its list, and as long as all the rows together.

#include <functional>
#include <utility>
#include <vector>

#include "engine/scene/Node.h"

namespace cc {

class ItemPool : public engine::Node {
public:
    struct Rows {
        int count = 0;
        /// Makes an empty row.
        std::function<engine::Node*()> create;
        /// Makes a row show an index.
        std::function<void(engine::Node*, int index)> fill;
    };

    ItemPool(Rows rows, bool horizontal, float margin);

    void setCount(int count);
    /// Makes sure that so many rows exist, so that none has to be made in mid-scroll.
    void reserve(int rows);
    /// Has a row for every index that lies within a rectangle of this node's space.
    void show(const engine::Rect& window);
    /// Has every row filled again on the next `show`.
    void invalidate();

    /// The first and last index in view; the last is the smaller if there is none.
    std::pair<int, int> getShownRange() const { return shown_; }
    bool showsLastRow() const { return shown_.second == rows_.count - 1; }
    float getLength() const;
    /// From the start of one row to the start of the next.
    float getPitch() const { return rowLength() + margin_; }

private:
    struct Slot {
        engine::Node* cell;
        engine::RefPtr<engine::Node> row;
        int index = -1;
    };

    float rowLength() const { return horizontal_ ? rowSize_.width : rowSize_.height; }
    void place(Slot& slot, int index);

    Rows rows_;
    bool horizontal_;
    float margin_;
    engine::Size rowSize_;
    std::vector<Slot> slots_;
    std::pair<int, int> shown_{0, -1};
};

/// A node of the item's size with the item standing in it. A list lays these out, so that the item is free to move.
engine::Node* createListCell(engine::Node& item);

}  // namespace cc
