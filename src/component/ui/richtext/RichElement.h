#pragma once

/// The pieces that rich text is made of.

#include <string>
#include <variant>

#include "engine/scene/Node.h"
#include "engine/text/TextStyle.h"

namespace cc {

/// How a run of text looks, and where a tap on it leads.
struct RichStyle {
    std::string face;
    engine::TextStyle text;
    std::string url;
};

struct RichElementText {
    std::string text;
    RichStyle style;
};

struct RichElementImage {
    static constexpr int kNaturalSize = -1;

    std::string picture;
    int width = kNaturalSize;
    int height = kNaturalSize;
    std::string url;
};

/// Any node; it takes as much room as its content size.
struct RichElementCustomNode {
    engine::RefPtr<engine::Node> node;
};

struct RichElementNewLine {};

using RichElement = std::variant<RichElementText, RichElementImage, RichElementCustomNode, RichElementNewLine>;

}  // namespace cc
