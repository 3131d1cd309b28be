#pragma once

#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

namespace engine {
class Node;
}

namespace preview {

struct StripOptions {
    /// Shell patterns; none means every animation.
    std::vector<std::string> animations;
    /// The skin that the animations wear. With none, the skins get rows of their own.
    std::string skin;
    int frames = 8;
    float zoom = 1;
    /// A frame's side before zooming; 0 makes it large enough for all that moves.
    float cell = 0;
};

/// Lays out still frames of skeletons in captioned rows, from the top down. A cross marks each frame's origin.
class StripSheet {
public:
    explicit StripSheet(StripOptions options);

    /// False if the skeleton can't be loaded or lacks the skin.
    bool add(const std::string& skeleton);

    /// Everything added, reaching right and down from the node's origin.
    engine::Node& node() const { return *root_; }
    engine::Size size() const { return size_; }

private:
    /// A skeleton at one moment.
    struct Still;

    void addRow(const std::string& title, const std::vector<Still>& stills);
    void addText(const std::string& text, engine::Vec2 topLeft);

    StripOptions options_;
    engine::RefPtr<engine::Node> root_;
    engine::Size size_;
};

}  // namespace preview
