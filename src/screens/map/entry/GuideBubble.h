#pragma once

#include <functional>
#include <string>

#include "engine/scene/Node.h"

class ScrollMap;

namespace cc {
class Spine;
class UIBase;
}  // namespace cc

/// How the first-map tutorial offers a level: Pip's wish in a bubble, which a tap turns into a button that starts the
/// level at once. It adds itself to the first page. Without the bubble's control the button is offered straight away.
class GuideBubble : public engine::Node {
public:
    /// `onShown` runs when the bubble has popped up.
    GuideBubble(ScrollMap& map, int level, std::function<void()> onShown);

private:
    cc::UIBase* addControl(const char* name, const std::string& anchor);
    void scrollToPlayButton();
    void burst();
    /// False if the layout has no play button to offer.
    bool addPlayButton();
    void play() const;

    ScrollMap& map_;
    const int level_;
    /// Numbers the level's anchors and animations.
    const int step_;
    cc::Spine* bubble_ = nullptr;
};
