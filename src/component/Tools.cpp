/*
 * Turns pieces of text into lists and numbers without throwing on bad input, and hands work to the
 * engine thread. The number functions share one parser, which reports a missing number as an empty
 * optional, and most callers turn that into 0.
 */
#include "component/Tools.h"

#include <algorithm>
#include <charconv>

#include "engine/base/Post.h"

namespace cc {
namespace {

template <class Number>
std::optional<Number> leadingNumber(std::string_view text) {
    // A blank text makes the search return npos, and the minimum keeps the cut within the text.
    text.remove_prefix(std::min(text.size(), text.find_first_not_of(" \t\r\n")));
    // std::from_chars takes no leading plus sign.
    if (text.starts_with('+')) text.remove_prefix(1);
    Number number = 0;
    // Whatever follows the number is ignored, so "12px" gives 12; a number too large for the type
    // counts as none.
    const bool found = std::from_chars(text.data(), text.data() + text.size(), number).ec == std::errc();
    return found ? std::optional(number) : std::nullopt;
}

}  // namespace

std::vector<std::string> Tools::split(std::string_view text, std::string_view separators) {
    std::vector<std::string> pieces;
    while (true) {
        const std::size_t end = text.find_first_of(separators);
        pieces.emplace_back(text.substr(0, end));
        if (end == std::string_view::npos) return pieces;
        // Skips the separator too, so "a,,b" split at "," gives "a", "" and "b".
        text.remove_prefix(end + 1);
    }
}

std::optional<int> Tools::leadingInt(std::string_view text) {
    return leadingNumber<int>(text);
}

int Tools::toInt(std::string_view text) {
    return leadingInt(text).value_or(0);
}

unsigned Tools::toUInt(std::string_view text) {
    return leadingNumber<unsigned>(text).value_or(0);
}

std::uint64_t Tools::toUInt64(std::string_view text) {
    return leadingNumber<std::uint64_t>(text).value_or(0);
}

float Tools::toFloat(std::string_view text) {
    return leadingNumber<float>(text).value_or(0);
}

void Tools::pushFunctionToKivoThread(std::function<void()> function) {
    engine::post(std::move(function));
}

}  // namespace cc
