#pragma once

#include "pack/skeletons/Draft.h"
#include "pack/source/Value.h"

/// The one-line values of the skeleton sources: pairs, boxes, tints, shapes and lists of keys.
namespace pack::skeletons {

/// One word of a value's text as a value of its own, so that mistakes in it are reported at the right line.
Value wordOf(const Value& source, std::string word);

/// What the `*` of the pattern stands for in the name ("" if it has none); nothing if they don't match.
std::optional<std::string> matchPattern(std::string_view pattern, std::string_view name);
/// The pattern with a text in the place of its `*`, if it has one.
std::string fillPattern(std::string pattern, std::string_view text);

/// "1 2 3", or a list.
std::vector<double> readNumbers(const Value& source);
/// "x y".
Point readPoint(const Value& source);
/// "s" or "sx sy".
Point readScale(const Value& source);
/// "w h" around the origin, or "x y w h".
Box readBox(const Value& source);
/// "rrggbb"; YAML would take a "#" for a comment.
Tint readTint(const Value& source);
/// "rect w h", "circle r" or corners; gives the corners as x, y, x, y...
std::vector<double> readShape(const Value& source);
bool isConvex(const std::vector<double>& corners);

/// The keys of a source channel ("move", "tint"), for each of the timelines that it stands for.
std::map<Channel, std::vector<KeyDraft>> readKeys(const std::string& channel, const Value& source);

}  // namespace pack::skeletons
