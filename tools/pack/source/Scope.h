#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "pack/source/Value.h"

namespace pack {

/// The variables that `$name` and `$(expression)` can see at some place in a source, YAML or SVG.
class Scope {
public:
    /// `outer` must outlive this scope.
    explicit Scope(const Scope* outer = nullptr) : outer_(outer) {}

    void set(std::string name, Value value);
    const Value* find(std::string_view name) const;

    /// Fills in the variables and expressions of a text. A text that is one of them and nothing else becomes its
    /// value, which may be a list or a map.
    Value substitute(std::string_view text, const Location& where) const;

    /// Whether an expression is true: anything but false, 0, "", nothing and the empty list.
    bool holds(std::string_view condition, const Location& where) const;

    /// Calls `body` once for each round of a loop: "n in 1..6", "side in left right" or "row at i in $rows".
    void forEach(std::string_view loop, const Location& where, const std::function<void(const Scope&)>& body) const;

private:
    std::vector<Value> range(std::string_view text, const Location& where) const;

    const Scope* outer_;
    std::map<std::string, Value, std::less<>> variables_;
};

/// Parses a template's parameters, "text, width=240", into a map from each name to its default, or to nothing.
Value parseParameters(std::string_view list, const Location& where);

}  // namespace pack
