#pragma once

#include <pugixml.hpp>

#include <string>
#include <vector>

#include "pack/source/Sources.h"

namespace pack {

/// A parsed XML source that can say on which line each of its elements stands.
class XmlFile {
public:
    XmlFile(const Sources& sources, const std::string& path);

    pugi::xml_node root() const { return document_.document_element(); }
    Location locate(pugi::xml_node node) const { return locate(node.offset_debug()); }
    /// An attribute as a scalar, or nothing.
    Value attribute(pugi::xml_node element, const char* name) const;

private:
    Location locate(std::ptrdiff_t offset) const;

    Location start_;
    std::vector<std::ptrdiff_t> lineBreaks_;
    pugi::xml_document document_;
};

}  // namespace pack
