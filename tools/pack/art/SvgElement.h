#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "pack/source/Value.h"

namespace pack {

/// An element of a drawing, with its loops, templates and variables written out.
struct SvgElement {
    /// Empty for a run of text.
    std::string tag;
    std::string text;
    std::map<std::string, std::string> attributes;
    std::vector<SvgElement> children;
    Location where;

    /// Removes an attribute and returns it as a scalar, or as nothing.
    Value take(const std::string& attribute);
    /// The ids that the attributes refer to, with `href="#id"` or `url(#id)`.
    std::vector<std::string> references() const;
    /// The ids of this element and of all within it.
    void collectIds(std::set<std::string>& ids) const;
    std::string markup() const;
};

}  // namespace pack
