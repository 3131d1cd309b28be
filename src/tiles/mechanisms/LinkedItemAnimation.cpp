/*
 * Builds a bare node with up to two looping portal skeletons, each tagged with its flag so that it
 * can be found again.
 */
#include "tiles/mechanisms/LinkedItemAnimation.h"

#include "component/animation/Spine.h"

engine::Node* LinkedItemAnimation::createPortal(int flags, int size) {
    engine::Node* portal = engine::Node::create();
    const auto addEnd = [&](int end, std::string_view animation, int height) {
        cc::Spine* ring = (flags & end) != 0 ? cc::Spine::create("portal") : nullptr;
        if (!ring) return;
        ring->setAnimation(0, animation, true);
        ring->setPosition({0, static_cast<float>(height)});
        ring->setTag(end);
        portal->addChild(ring);
    };
    // Flags of 3 ask for both ends; a size of 80 puts the entrance at -40 and the exit at 40.
    addEnd(kEntrance, "portal_in", -size / 2);
    addEnd(kExit, "portal_out", size / 2);
    return portal;
}
