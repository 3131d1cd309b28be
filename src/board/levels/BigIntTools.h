#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Exact arithmetic on the numbers of a level file's cells, which run to a hundred digits.
/// Only what changing a number's base takes.
class BigIntTools {
public:
    /// A number that is never negative, as 15-bit limbs, the least significant first. Zero has no limbs.
    using Number = std::vector<int>;

    /// Reads `text` in a base from 2 to 95, up to the first character that is no digit of it.
    static Number str2bigInt(std::string_view text, int base);
    /// The digits of `number` without leading zeros; "0" for zero.
    static std::string bigInt2str(Number number, int base);

private:
    static void multiplyAndAdd(Number& number, int factor, int addend);
    /// Returns the remainder.
    static int divide(Number& number, int divisor);
};
