#pragma once

namespace engine {
class Node;
}

/// The portals that items fall through.
class LinkedItemAnimation {
public:
    /// The flags of a portal's ends, and the tags of their skeletons.
    static constexpr int kExit = 1;
    static constexpr int kEntrance = 2;

    /// A node for the middle of a cell of this height, with an entrance below, an exit above, or both.
    static engine::Node* createPortal(int flags, int size);
};
