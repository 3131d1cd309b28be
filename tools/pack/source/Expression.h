#pragma once

#include <optional>
#include <string_view>

#include "pack/source/Value.h"

/// The little language inside `$(...)`: arithmetic, comparisons, look-ups and a few functions (docs/content.md).
namespace pack {

class Scope;

Value evaluate(std::string_view expression, const Scope& scope, const Location& where);

/// Evaluates the `name` or `(expression)` that follows a dollar sign and removes it from the front of `text`.
/// Gives nothing if `text` starts with neither.
std::optional<Value> takeReference(std::string_view& text, const Scope& scope, const Location& where);

bool isTrue(const Value& value);

}  // namespace pack
