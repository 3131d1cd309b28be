#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace cc {

/// Small functions that the whole framework uses.
class Tools {
public:
    /// The pieces between any of the separator characters, empty ones too: an empty text is one empty piece.
    static std::vector<std::string> split(std::string_view text, std::string_view separators);

    /// The number that the text starts with; 0 if there is none.
    static int toInt(std::string_view text);
    static unsigned toUInt(std::string_view text);
    static std::uint64_t toUInt64(std::string_view text);
    static float toFloat(std::string_view text);
    /// For callers that must tell 0 from no number at all.
    static std::optional<int> leadingInt(std::string_view text);

    /// Runs a function on the engine thread in the next tick. Any thread may call this.
    static void pushFunctionToKivoThread(std::function<void()> function);
};

}  // namespace cc
