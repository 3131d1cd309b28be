#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace pack {

/// A place in a source file.
struct Location {
    std::string file;
    int line = 1;
    /// For something written in a template: "file:line" of the use that led there.
    std::string usedAt;

    std::string text() const;
    /// Stops the build with a `Mistake` at this place.
    [[noreturn]] void fail(std::string_view whatIsWrong) const;
};

/// Something wrong in the sources. `what()` reads "file:line: what is wrong".
class Mistake : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The text in double quotes, for messages.
std::string inQuotes(std::string_view text);

}  // namespace pack
