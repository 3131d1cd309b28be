/*
 * Turns property list XML into a tree of values, then answers look-ups on that tree. The parse
 * walks the XML once, recursively, copying names and text, so the tree outlives the XML document.
 * Numbers are only read from a value's text when asked for.
 */
#include "engine/io/PropertyList.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <pugixml.hpp>
#include <utility>

namespace engine {

struct PropertyListReader {
    static constexpr int kMaxDepth = 32;

    static bool read(pugi::xml_node element, int depth, PropertyList& value) {
        const std::string_view kind = element.name();
        if (kind != "dict" && kind != "array") {
            // A boolean is an empty element, so its name becomes the text, which is what `isTrue`
            // compares.
            value.text_ = kind == "true" || kind == "false" ? kind : element.child_value();
            return true;
        }
        // A dictionary or array this deep fails the whole parse, which bounds the recursion; a
        // scalar here still reads.
        if (depth == kMaxDepth) return false;

        std::string key;
        for (const pugi::xml_node child : element.children()) {
            if (std::string_view(child.name()) == "key") {
                key = child.child_value();
                continue;
            }
            PropertyList& member = value.children_.emplace_back();
            // Taking the key empties it, so it names one value only, and array elements have none.
            member.key_ = std::exchange(key, {});
            if (!read(child, depth + 1, member)) return false;
        }
        return true;
    }
};

std::optional<PropertyList> PropertyList::parse(std::string_view xml) {
    pugi::xml_document document;
    if (!document.load_buffer(xml.data(), xml.size())) return std::nullopt;
    const pugi::xml_node top = document.child("plist").child("dict");
    PropertyList list;
    if (!top || !PropertyListReader::read(top, 0, list)) return std::nullopt;
    return list;
}

const PropertyList& PropertyList::operator[](std::string_view key) const {
    static const PropertyList kAbsent;
    // Of duplicate keys, the first wins.
    const auto found = std::find_if(children_.begin(), children_.end(), [&](auto& child) { return child.key_ == key; });
    return found == children_.end() ? kAbsent : *found;
}

float PropertyList::number(float fallback) const {
    const auto found = numbers();
    return found.size() == 1 ? found.front() : fallback;
}

std::vector<float> PropertyList::numbers() const {
    constexpr auto kPunctuation = "{}, \t\r\n";
    std::vector<float> found;
    for (auto at = text_.find_first_not_of(kPunctuation); at != std::string::npos;) {
        float value = 0;
        const auto [end, error] = std::from_chars(text_.data() + at, text_.data() + text_.size(), value);
        // `from_chars` also accepts "inf" and "nan"; "12px" gives 12, then fails at "p", and the
        // 12 is dropped too.
        if (error != std::errc() || !std::isfinite(value)) return {};
        found.push_back(value);
        at = text_.find_first_not_of(kPunctuation, end - text_.data());
    }
    return found;
}

}  // namespace engine
