/*
 * Reads an order key from text: "4_10" becomes Blocker with subtype 10, and a number that is
 * absent or unreadable counts as 0.
 */
#include "board/model/Order.h"

#include <charconv>

namespace {

int leadingNumber(std::string_view text) {
    int number = 0;
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

}  // namespace

OrderKey parseOrderKey(std::string_view text) {
    const std::size_t joint = text.find('_');
    const int subtype = joint == std::string_view::npos ? 0 : leadingNumber(text.substr(joint + 1));
    return {static_cast<GameItemOrderType>(leadingNumber(text)), subtype};
}
