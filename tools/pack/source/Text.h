#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Small text helpers for the compilers.
namespace pack {

std::string_view trimmed(std::string_view text);

/// The non-empty pieces between any of the separators.
std::vector<std::string> words(std::string_view text, std::string_view separators = " \t\r\n");

/// The number that the whole text spells, if it does.
std::optional<double> parseNumber(std::string_view text);

/// A whole number without a point, any other with up to five decimals.
std::string formatNumber(double number);

}  // namespace pack
