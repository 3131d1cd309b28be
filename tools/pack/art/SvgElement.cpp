/*
 * Holds the operations on an expanded SVG tree: taking attributes off it, finding the ids it
 * defines and refers to, and writing it as XML. Attributes that are taken no longer appear in the
 * markup, so callers take what is meant for the packer before they call `markup`.
 */
#include "pack/art/SvgElement.h"

#include <pugixml.hpp>

#include <sstream>

namespace pack {
namespace {

void addTo(pugi::xml_node parent, const SvgElement& element) {
    if (element.tag.empty()) {
        parent.append_child(pugi::node_pcdata).set_value(element.text.c_str());
        return;
    }
    auto node = parent.append_child(element.tag.c_str());
    for (const auto& [name, value] : element.attributes) node.append_attribute(name.c_str()) = value.c_str();
    for (const auto& child : element.children) addTo(node, child);
}

}  // namespace

Value SvgElement::take(const std::string& attribute) {
    const auto taken = attributes.extract(attribute);
    return taken ? Value::scalar(taken.mapped(), where) : Value::nothing(where)[attribute];
}

// One value may hold several references: "url(#a) url(#b)" gives a and b. Matching the end of the
// name also accepts `xlink:href`. Duplicates are kept.
std::vector<std::string> SvgElement::references() const {
    constexpr std::string_view kUrl = "url(#";
    std::vector<std::string> ids;
    for (const auto& [name, value] : attributes) {
        if (name.ends_with("href") && value.starts_with('#')) ids.push_back(value.substr(1));
        for (auto at = value.find(kUrl); at != value.npos; at = value.find(kUrl, at)) {
            at += kUrl.size();
            ids.push_back(value.substr(at, value.find(')', at) - at));
        }
    }
    return ids;
}

void SvgElement::collectIds(std::set<std::string>& ids) const {
    if (const auto id = attributes.find("id"); id != attributes.end()) ids.insert(id->second);
    for (const auto& child : children) child.collectIds(ids);
}

std::string SvgElement::markup() const {
    pugi::xml_document document;
    addTo(document, *this);
    std::ostringstream stream;
    // Raw output adds no indentation, which would otherwise become white space within texts.
    document.save(stream, "", pugi::format_raw | pugi::format_no_declaration);
    return stream.str();
}

}  // namespace pack
