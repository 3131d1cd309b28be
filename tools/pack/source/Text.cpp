/*
 * Trims and splits text, and converts between numbers and their spelling without regard to the
 * locale.
 */
#include "pack/source/Text.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>

namespace pack {

std::string_view trimmed(std::string_view text) {
    constexpr auto kBlanks = " \t\r\n";
    const auto first = text.find_first_not_of(kBlanks);
    if (first == text.npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::vector<std::string> words(std::string_view text, std::string_view separators) {
    std::vector<std::string> result;
    for (auto start = text.find_first_not_of(separators); start != text.npos;) {
        const auto end = text.find_first_of(separators, start);
        result.emplace_back(text.substr(start, end - start));
        start = text.find_first_not_of(separators, end);
    }
    return result;
}

std::optional<double> parseNumber(std::string_view text) {
    // `from_chars` does not accept a leading plus sign.
    if (text.starts_with('+')) text.remove_prefix(1);
    double number = 0;
    const auto* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // Text left over, as in "12px", is no number, and neither are "inf" and "nan", which
    // `from_chars` does parse. Empty text ends up here through `error`.
    if (error != std::errc{} || stop != end || !std::isfinite(number)) return std::nullopt;
    return number;
}

// 2.5 goes from "2.50000" to "2.5", and 3 from "3.00000" through "3." to "3". A tiny negative
// number rounds to "-0.00000" and would end as "-0", hence the last line.
std::string formatNumber(double number) {
    auto text = fmt::format("{:.5f}", number);
    text.erase(text.find_last_not_of('0') + 1);
    if (text.ends_with('.')) text.pop_back();
    return text == "-0" ? "0" : text;
}

}  // namespace pack
