/*
 * Parses XML and turns pugixml's byte offsets into line numbers, by means of a list of line breaks
 * collected from the same text before parsing.
 */
#include "pack/source/XmlFile.h"

#include <algorithm>

namespace pack {

XmlFile::XmlFile(const Sources& sources, const std::string& path) : start_(sources.locate(path)) {
    const auto text = sources.read(path);
    for (auto at = text.find('\n'); at != text.npos; at = text.find('\n', at + 1)) {
        lineBreaks_.push_back(static_cast<std::ptrdiff_t>(at));
    }
    const auto parsed = document_.load_buffer(text.data(), text.size(), pugi::parse_default | pugi::parse_ws_pcdata);
    if (!parsed) locate(parsed.offset).fail(parsed.description());
}

Value XmlFile::attribute(pugi::xml_node element, const char* name) const {
    if (const auto found = element.attribute(name)) return Value::scalar(found.value(), locate(element));
    // Looking the name up in nothing gives an absent value that knows its key, so a later failure
    // can say which attribute is missing.
    return Value::nothing(locate(element))[name];
}

// Counts the line breaks before the offset. With breaks at 3 and 9, offset 5 has one before it and
// lies on the second line. The list is in ascending order, as the search requires.
Location XmlFile::locate(std::ptrdiff_t offset) const {
    auto where = start_;
    where.line += static_cast<int>(std::ranges::lower_bound(lineBreaks_, offset) - lineBreaks_.begin());
    return where;
}

}  // namespace pack
