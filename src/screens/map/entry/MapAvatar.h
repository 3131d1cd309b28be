#pragma once

#include <functional>

#include "engine/scene/Node.h"

class ScrollMap;

namespace cc {
class Spine;
}

/// The player's picture in a frame, hovering over their top level. It adds itself to the map, and scrolls with it.
class MapAvatar : public engine::Node {
public:
    static constexpr auto kName = "icon";

    MapAvatar(ScrollMap& map, int level);

    /// Takes the picture from the profile again.
    void refreshPicture();
    /// Fades in where it stands, and then crosses to that level.
    void runIcon(int level, std::function<void()> onArrival);

private:
    engine::Vec2 getIconPositionWithLevel(int level) const;

    ScrollMap& map_;
    cc::Spine* iconSpine_;
};
