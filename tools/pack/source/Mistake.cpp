/*
 * Writes a place in the sources as "file:line" and throws mistakes that begin with it and end with
 * the template use, if any.
 */
#include "pack/source/Mistake.h"

#include <fmt/core.h>

namespace pack {

std::string Location::text() const {
    return fmt::format("{}:{}", file, line);
}

void Location::fail(std::string_view whatIsWrong) const {
    const auto trail = usedAt.empty() ? "" : fmt::format(" (used at {})", usedAt);
    throw Mistake(fmt::format("{}: {}{}", text(), whatIsWrong, trail));
}

std::string inQuotes(std::string_view text) {
    return fmt::format("\"{}\"", text);
}

}  // namespace pack
