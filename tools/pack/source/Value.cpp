/*
 * Implements a value as a pointer to a shared node whose content does not change once it is built.
 * Scalars keep their spelling, and the typed getters parse it at each call and fail at the node's
 * location if it does not fit. Only the marks for looked-up keys change later. Copies share them,
 * so a look-up through one copy counts for the others, and `rejectUnknownKeys()` can walk the tree
 * at the end and find what nobody asked for.
 */
#include "pack/source/Value.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "pack/source/Text.h"

namespace pack {

// One struct serves all kinds. The members that a kind does not use stay empty, so loops over
// `items` and `entries` need not check the kind first.
struct Value::Node {
    enum class Kind { Nothing, Scalar, List, Map };

    Kind kind = Kind::Nothing;
    Location where;
    /// For an absent value, the key that was looked for.
    std::string text;
    std::vector<Value> items;
    std::vector<Entry> entries;
    // Runs parallel to `entries`, one mark for each. It is mutable because nodes are shared as
    // const.
    mutable std::vector<bool> lookedUp;
};

Value::Value() : Value(Node{}) {}

Value::Value(Node node) : node_(std::make_shared<const Node>(std::move(node))) {}

Value Value::nothing(Location where) {
    return Value(Node{.where = std::move(where)});
}

Value Value::scalar(std::string text, Location where) {
    return Value(Node{.kind = Node::Kind::Scalar, .where = std::move(where), .text = std::move(text)});
}

Value Value::list(std::vector<Value> items, Location where) {
    return Value(Node{.kind = Node::Kind::List, .where = std::move(where), .items = std::move(items)});
}

Value Value::map(std::vector<Entry> entries, Location where) {
    Node node{.kind = Node::Kind::Map, .where = std::move(where), .entries = std::move(entries)};
    // Look-ups write to this by index, so it must be as long as `entries` from the start.
    node.lookedUp.resize(node.entries.size());
    return Value(std::move(node));
}

const Location& Value::where() const {
    return node_->where;
}

Value::operator bool() const {
    return node_->kind != Node::Kind::Nothing;
}

bool Value::isScalar() const {
    return node_->kind == Node::Kind::Scalar;
}

bool Value::isList() const {
    return node_->kind == Node::Kind::List;
}

bool Value::isMap() const {
    return node_->kind == Node::Kind::Map;
}

bool Value::isNumber() const {
    return isScalar() && parseNumber(node_->text);
}

// An absent key carries its name and is reported as missing. A written `~` has no name and is
// reported as "found nothing".
void Value::failExpecting(std::string_view what) const {
    if (!*this && !node_->text.empty()) fail(inQuotes(node_->text) + " is missing");
    const auto found = isScalar() ? inQuotes(node_->text) : isList() ? "a list" : isMap() ? "a map" : "nothing";
    fail(fmt::format("expected {}, found {}", what, found));
}

const std::string& Value::text() const {
    if (!isScalar()) failExpecting("a text");
    return node_->text;
}

double Value::number() const {
    if (!isNumber()) failExpecting("a number");
    return *parseNumber(node_->text);
}

double Value::numberIn(double least, double most) const {
    const double value = number();
    if (value < least || value > most) {
        failExpecting(fmt::format("a number from {} to {}", formatNumber(least), formatNumber(most)));
    }
    return value;
}

int Value::integer() const {
    return integerIn(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
}

// Goes by the value and not the spelling, so "3.0" and "1e3" pass and "2.5" fails. The range is
// checked before the cast, because casting a double that does not fit an int is undefined.
int Value::integerIn(int least, int most) const {
    if (!isNumber() || number() != std::floor(number())) failExpecting("a whole number");
    return static_cast<int>(numberIn(least, most));
}

bool Value::flag() const {
    return choice<bool>({{"true", true}, {"false", false}, {"yes", true}, {"no", false}, {"on", true}, {"off", false}});
}

Colour Value::colour() const {
    constexpr auto kExpected = "a colour such as \"#ffcc00\"";
    if (!isScalar() || !node_->text.starts_with('#')) failExpecting(kExpected);
    auto digits = node_->text.substr(1);
    // Short forms grow to eight digits: "fc0" becomes "ffcc00" and then "ffcc00ff", which is red
    // 255, green 204, blue 0 and alpha 255.
    if (digits.size() == 3) digits = {digits[0], digits[0], digits[1], digits[1], digits[2], digits[2]};
    if (digits.size() == 6) digits += "ff";

    std::uint32_t rgba = 0;
    const auto* const end = digits.data() + digits.size();
    // `from_chars` stops at the first character that is not a hex digit, so stopping early means a
    // bad digit.
    if (digits.size() != 8 || std::from_chars(digits.data(), end, rgba, 16).ptr != end) failExpecting(kExpected);
    const auto byte = [rgba](int shift) { return static_cast<std::uint8_t>(rgba >> shift); };
    return {byte(24), byte(16), byte(8), byte(0)};
}

Point Value::point() const {
    if (isScalar()) return {number(), number()};
    const auto both = numbers(2);
    return {both[0], both[1]};
}

std::vector<double> Value::numbers(std::size_t count) const {
    if (!isList()) failExpecting(fmt::format("a list of {} numbers", count));
    if (node_->items.size() != count) fail(fmt::format("expected {} numbers, found {}", count, node_->items.size()));
    std::vector<double> result;
    for (const auto& item : node_->items) result.push_back(item.number());
    return result;
}

std::size_t Value::oneOf(std::span<const std::string_view> words) const {
    const auto found = isScalar() ? std::find(words.begin(), words.end(), node_->text) : words.end();
    if (found == words.end()) failExpecting(fmt::format("one of {}", fmt::join(words, ", ")));
    return static_cast<std::size_t>(found - words.begin());
}

std::vector<Value> Value::items() const {
    return isList() || !*this ? node_->items : std::vector{*this};
}

// An absent value has no entries, so looking up a key in it gives another absent value at the same
// location, and look-ups can be chained. If a key is written twice, the first one is found and the
// second stays unmarked.
Value Value::operator[](std::string_view key) const {
    if (*this && !isMap()) failExpecting("a map");
    for (std::size_t i = 0; i < node_->entries.size(); ++i) {
        if (node_->entries[i].key.text() != key) continue;
        node_->lookedUp[i] = true;
        return node_->entries[i].value;
    }
    return Value(Node{.where = where(), .text = std::string(key)});
}

bool Value::has(std::string_view key) const {
    return std::ranges::any_of(node_->entries, [key](const Entry& entry) { return entry.key.text() == key; });
}

const std::vector<Value::Entry>& Value::entries() const {
    // An absent value is a temporary, which is gone by the time a loop over `map["key"].entries()` starts.
    static const std::vector<Entry> kNone;
    if (!*this) return kNone;
    if (!isMap()) failExpecting("a map");
    // The caller sees all keys here, so they all count as looked up. Use `has()` or `serialised()`
    // where that is not wanted.
    node_->lookedUp.assign(node_->entries.size(), true);
    return node_->entries;
}

// The length in front keeps neighbouring texts apart: "ab", "c" gives "2:ab1:c", while "a", "bc"
// gives "1:a2:bc". Nothing is written like an empty list.
std::string Value::serialised() const {
    if (isScalar()) return fmt::format("{}:{}", node_->text.size(), node_->text);
    std::string text = isMap() ? "{" : "[";
    for (const auto& item : node_->items) text += item.serialised();
    for (const auto& [key, value] : node_->entries) text += key.serialised() + value.serialised();
    return text + "]";
}

void Value::rejectUnknownKeys() const {
    for (const auto& item : node_->items) item.rejectUnknownKeys();
    for (std::size_t i = 0; i < node_->entries.size(); ++i) {
        const auto& [key, value] = node_->entries[i];
        // An unknown key fails before its value is visited, so the outermost one is reported
        // rather than something inside it.
        if (!node_->lookedUp[i]) key.fail("unknown key " + inQuotes(key.text()));
        value.rejectUnknownKeys();
    }
}

}  // namespace pack
