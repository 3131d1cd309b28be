#pragma once

#include <array>
#include <charconv>
#include <optional>
#include <string>
#include <string_view>

/// Numbers and flags as stored text, the same in every locale.
namespace engine {

/// Nothing unless the whole text is a number that fits the type.
template <class Number>
std::optional<Number> parseNumber(std::string_view text) {
    Number number{};
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, number);
    return result.ec == std::errc() && result.ptr == end ? std::optional(number) : std::nullopt;
}

/// Reads "true", "false", "1" and "0".
inline std::optional<bool> parseBool(std::string_view text) {
    if (text == "true" || text == "1") return true;
    if (text == "false" || text == "0") return false;
    return std::nullopt;
}

/// The shortest text that reads back as the same number.
template <class Number>
std::string numberText(Number number) {
    constexpr std::size_t kLongestNumber = 32;
    std::array<char, kLongestNumber> buffer{};
    return {buffer.data(), std::to_chars(buffer.data(), buffer.data() + buffer.size(), number).ptr};
}

}  // namespace engine
