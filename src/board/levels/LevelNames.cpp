/*
 * Converts between names such as "4_10" and their numbers, and between names and order keys, which
 * use the first two numbers.
 */
#include "board/levels/LevelNames.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace {

constexpr char kSeparator = '_';

int leadingNumber(std::string_view piece) {
    using Limits = std::numeric_limits<int>;
    // `strtol` needs a terminated string, hence the copy. It reads "12x" as 12 and "x" as 0.
    const long number = std::strtol(std::string(piece).c_str(), nullptr, 10);
    return static_cast<int>(std::clamp<long>(number, Limits::min(), Limits::max()));
}

}  // namespace

std::vector<int> numbersOfName(std::string_view name) {
    std::vector<int> numbers;
    for (size_t start = 0; start < name.size();) {
        // The last piece has no separator after it and ends with the name. In "4__10" the empty
        // middle piece is skipped, giving 4 and 10.
        const size_t end = std::min(name.find(kSeparator, start), name.size());
        if (end > start) numbers.push_back(leadingNumber(name.substr(start, end - start)));
        start = end + 1;
    }
    return numbers;
}

std::string nameOfNumbers(const std::vector<int>& numbers) {
    std::string name;
    for (const int number : numbers) {
        if (!name.empty()) name += kSeparator;
        name += std::to_string(number);
    }
    return name;
}

OrderKey orderKeyOf(std::string_view name) {
    auto numbers = numbersOfName(name);
    // Pads with 0 or cuts: "4" gives 4 and 0, "4_10_7" gives 4 and 10.
    numbers.resize(2);
    return {static_cast<GameItemOrderType>(numbers[0]), numbers[1]};
}

std::string nameOf(OrderKey key) {
    return nameOfNumbers({static_cast<int>(key.kind), key.subtype});
}
