/*
 * Reads source values that may be random ranges or pairs.
 */
#include "pack/particles/Spread.h"

namespace pack {

Spread Spread::read(const Value& value, double otherwise) {
    if (!value) return {otherwise, 0};
    const std::string& text = value.text();
    const std::size_t tilde = text.find('~');
    if (tilde == std::string::npos) return {value.number(), 0};

    const double low = Value::scalar(text.substr(0, tilde), value.where()).number();
    const double high = Value::scalar(text.substr(tilde + 1), value.where()).number();
    if (high < low) value.fail("the low end comes first");
    // "-3~-1" becomes middle -2 and reach 1.
    return {(low + high) / 2, (high - low) / 2};
}

// A single value is doubled, so a scale of 2 applies to both axes. An absent value gives two
// absent ones, and a list of another length fails.
std::pair<Value, Value> pairOf(const Value& value) {
    if (!value.isList()) return {value, value};
    const std::vector<Value> items = value.items();
    if (items.size() != 2) value.fail("expected one value or two");
    return {items[0], items[1]};
}

}  // namespace pack
