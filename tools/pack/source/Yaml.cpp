/*
 * Parses text with yaml-cpp and copies its node tree into values that carry their own locations.
 * Errors of the parser are reported at the line where they occurred, like other mistakes in the
 * sources.
 */
#include "pack/source/Yaml.h"

#include <yaml-cpp/yaml.h>

#include <algorithm>

namespace pack {
namespace {

/// An alias can make a node contain itself.
constexpr int kMaxDepth = 200;

Location locate(const YAML::Mark& mark, Location start) {
    start.line += std::max(mark.line, 0);
    return start;
}

Value convert(const YAML::Node& node, const Location& start, int depth);

Value convertMap(const YAML::Node& node, const Location& start, int depth) {
    std::vector<Value::Entry> entries;
    for (const auto& entry : node) {
        auto key = convert(entry.first, start, depth + 1);
        // The parser places an empty value at whatever follows it.
        auto value = entry.second.IsNull() ? Value::nothing(key.where()) : convert(entry.second, start, depth + 1);
        entries.push_back({std::move(key), std::move(value)});
    }
    return Value::map(std::move(entries), locate(node.Mark(), start));
}

Value convert(const YAML::Node& node, const Location& start, int depth) {
    auto where = locate(node.Mark(), start);
    if (depth > kMaxDepth) where.fail("nested too deeply");
    // Only the spelling is kept, so 5 and "5" in quotes give the same scalar. Whoever reads the
    // value decides on its type.
    if (node.IsScalar()) return Value::scalar(node.Scalar(), std::move(where));
    if (node.IsMap()) return convertMap(node, start, depth);
    // What remains is a null or undefined node, such as the root of an empty file.
    if (!node.IsSequence()) return Value::nothing(std::move(where));

    std::vector<Value> items;
    for (const auto& item : node) items.push_back(convert(item, start, depth + 1));
    return Value::list(std::move(items), std::move(where));
}

}  // namespace

Value parseYaml(const std::string& text, const Location& start) {
    try {
        return convert(YAML::Load(text), start, 0);
    } catch (const YAML::Exception& error) {
        locate(error.mark, start).fail(error.msg);
    }
}

}  // namespace pack
