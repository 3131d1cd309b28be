/*
 * Converts numbers of any length between text and limbs. Reading multiplies the number so far by
 * the base and adds the next digit, and writing divides by the base until nothing is left.
 */
#include "board/levels/BigIntTools.h"

#include <algorithm>
#include <cctype>

namespace {

// Small enough for int: a full limb times 95 plus a carry is about 3.1 million.
constexpr int kRadix = 1 << 15;
constexpr std::string_view kDigits =
    "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz_=!@#$%^&*()[]{}|;:,.<>/?`~ \\'\"+-";
/// Up to this base, a small letter counts as its capital.
constexpr int kLastCaselessBase = 36;

}  // namespace

BigIntTools::Number BigIntTools::str2bigInt(std::string_view text, int base) {
    const auto digits = kDigits.substr(0, base);
    Number number;
    for (const unsigned char character : text) {
        const auto value =
            digits.find(static_cast<char>(base <= kLastCaselessBase ? std::toupper(character) : character));
        if (value == std::string_view::npos) break;
        // "1F" in base 16 gives 1, then 1 * 16 + 15 = 31.
        multiplyAndAdd(number, base, static_cast<int>(value));
    }
    return number;
}

std::string BigIntTools::bigInt2str(Number number, int base) {
    std::string text;
    // Runs at least once, so zero yields "0". The digits come out lowest first, hence the
    // reversal.
    do {
        text += kDigits[divide(number, base)];
    } while (!number.empty());
    std::ranges::reverse(text);
    return text;
}

void BigIntTools::multiplyAndAdd(Number& number, int factor, int addend) {
    int carry = addend;
    for (int& limb : number) {
        carry += limb * factor;
        limb = carry % kRadix;
        carry /= kRadix;
    }
    if (carry > 0) number.push_back(carry);
}

int BigIntTools::divide(Number& number, int divisor) {
    int remainder = 0;
    for (auto limb = number.rbegin(); limb != number.rend(); ++limb) {
        const int value = remainder * kRadix + *limb;
        *limb = value / divisor;
        remainder = value % divisor;
    }
    // The divisor is smaller than a limb's radix, so at most one leading limb becomes zero.
    if (!number.empty() && number.back() == 0) number.pop_back();
    return remainder;
}
