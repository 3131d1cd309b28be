#pragma once

#include <string>

namespace cc {
class UIBase;
}
namespace engine {
class Node;
}

/// Adds a copy of one control of a layout, with its children, at the parent's origin. If the layout has no such
/// control, an empty one stands in for it.
cc::UIBase& addLayoutPart(engine::Node& parent, const std::string& layout, const std::string& control);
