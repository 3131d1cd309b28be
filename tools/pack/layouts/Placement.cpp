/*
 * Turns the YAML of a form element into numbers: its box, its alignment bits and the shift that a
 * parent's spread gives a child. Percentages and spots are measured on the parent's box, so a
 * parent has to be placed before its children. An absent `from` means the centre, and an absent
 * `at` means no shift.
 */
#include "pack/layouts/Placement.h"

#include <algorithm>
#include <limits>

#include "component/ui/layout/BlockValues.h"
#include "pack/source/Text.h"

namespace pack::layouts {
namespace {

/// A spot on a rectangle: -1, 0 or 1 on each axis.
Point readSpot(const Value& word) {
    if (!word) return {};
    return word.choice<Point>({{"centre", {0, 0}},
                               {"top", {0, 1}},
                               {"bottom", {0, -1}},
                               {"left", {-1, 0}},
                               {"right", {1, 0}},
                               {"top_left", {-1, 1}},
                               {"top_right", {1, 1}},
                               {"bottom_left", {-1, -1}},
                               {"bottom_right", {1, -1}}});
}

/// "120", "50%" or "100% - 40".
double readLength(const Value& length, double whole) {
    std::string text = length.text();
    const auto percentSign = text.find('%');
    if (percentSign == text.npos) return length.number();

    const auto percent = parseNumber(trimmed(std::string_view(text).substr(0, percentSign)));
    text.erase(0, percentSign + 1);
    // Spaces go so that the sign and its number join up: with a whole of 720, "100% - 40" leaves
    // "-40" and gives 680.
    std::erase(text, ' ');
    if (text.starts_with('+')) text.erase(0, 1);
    const auto extra = text.empty() ? 0.0 : parseNumber(text);
    if (!percent || !extra) length.fail("expected a length such as 120, 50% or 100% - 40");
    return whole * *percent / 100 + *extra;
}

Point readLengths(const Value& lengths, Point whole, Point otherwise) {
    if (!lengths) return otherwise;
    const std::vector<Value> items = lengths.items();
    if (items.empty() || items.size() > 2) lengths.fail("expected [x, y], or one length for both");
    // A single item is both front and back, yet each axis takes the percentage of its own side:
    // [50%] of 720 by 1280 is 360 by 640.
    return {readLength(items.front(), whole.x), readLength(items.back(), whole.y)};
}

int pick(double side, int below, int middle, int above) {
    return side < 0 ? below : side > 0 ? above : middle;
}

}  // namespace

Box readBox(const Value& element, const Box& parent, Point naturalSize) {
    const Point size = readLengths(element["size"], parent.size, naturalSize);
    if (size.x < 0 || size.y < 0) element["size"].fail("a size can't be negative");
    const Point spot = readSpot(element["from"]);
    const Point at = readLengths(element["at"], parent.size, {});
    // On the design screen, `from: top` with `at: [0, -100]` puts the centre at x 360 and y 640 +
    // 640 - 100 = 1180.
    return {{parent.centre.x + spot.x * parent.size.x / 2 + at.x, parent.centre.y + spot.y * parent.size.y / 2 + at.y},
            size};
}

int readAlignment(const Value& element) {
    using namespace cc::alignment;
    const Point spot = readSpot(element["from"]);
    return pick(spot.x, kLeft, kCentreX, kRight) | pick(spot.y, kBottom, kCentreY, kTop);
}

// Centres the rows on the parent, and each row by the places it really has. Five children in 3
// columns make 2 rows; the last, index 4, is second of two, so it moves half a step right and half
// a step down. `index` must be below `count`, or the unsigned subtraction for the row would wrap.
Point spreadOffset(const Value& parent, std::size_t index, std::size_t count) {
    const Value spread = parent["spread"];
    if (!spread) return {};
    const Point step = spread.point();

    std::size_t columns = step.x == 0 ? 1 : count;
    if (const Value given = parent["columns"]) columns = given.integerIn(1, std::numeric_limits<int>::max());
    const std::size_t rows = (count + columns - 1) / columns;
    const std::size_t row = index / columns;
    const std::size_t inThisRow = std::min(columns, count - row * columns);
    const auto fromMiddle = [](std::size_t place, std::size_t places) { return place - (places - 1) / 2.0; };
    return {step.x * fromMiddle(index % columns, inThisRow), -step.y * fromMiddle(row, rows)};
}

}  // namespace pack::layouts
