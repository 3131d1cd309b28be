#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A value of an XML property list (".plist"): a dictionary or array of further values, or a scalar kept as its text.
/// Looking up what isn't there gives an empty value, so lookups can be chained.
class PropertyList {
public:
    /// The top dictionary; nothing if the text is not a property list.
    static std::optional<PropertyList> parse(std::string_view xml);

    const PropertyList& operator[](std::string_view key) const;
    /// In file order.
    const std::vector<PropertyList>& children() const { return children_; }
    /// What this value is called in its dictionary.
    const std::string& key() const { return key_; }

    const std::string& text() const { return text_; }
    float number(float fallback = 0) const;
    bool isTrue() const { return text_ == "true"; }
    /// The numbers in a text such as "{{0,0},{70,70}}"; none if anything else is in it.
    std::vector<float> numbers() const;

private:
    friend struct PropertyListReader;

    std::string key_;
    std::string text_;
    std::vector<PropertyList> children_;
};

}  // namespace engine
