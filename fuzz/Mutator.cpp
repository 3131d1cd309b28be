/*
 * Applies a few random changes to an input, drawing every choice from one seeded stream, so
 * results depend on the seed and on the calls made before. Most changes overwrite a number, in the
 * manner of text or of binary; the rest replace a byte or copy a span.
 */
#include "fuzz/Mutator.h"

#include <algorithm>
#include <string_view>

namespace fuzz {
namespace {

using namespace std::string_view_literals;

constexpr int kMostChanges = 4;
constexpr int kOneChangeInSoManyIsBlind = 4;
constexpr std::size_t kLongestSpan = 64;
constexpr int kByteValues = 256;
constexpr int kSmallNumbers = 128;

constexpr std::string_view kTextNumbers[] = {
    "0",     "-1",      "1",          "2",          "8",           "9",          "255",
    "32767", "65536",   "2147483647", "2147483648", "-2147483648", "4294967295", "9223372036854775807",
    "0.5",   "1000000", "1e-30",      "3e38",       "-3e38",       "1e300",      "nan"};

/// Big-endian, as in record files.
constexpr std::string_view kBinaryNumbers[] = {"\0\0"sv,      "\0\1"sv,     "\xFF\xFF"sv,         "\x7F\xFF"sv,
                                               "\x80\0"sv,    "\0\0\0\0"sv, "\xFF\xFF\xFF\xFF"sv, "\x7F\xFF\xFF\xFF"sv,
                                               "\x80\0\0\0"sv};

}  // namespace

std::string Mutator::mutate(std::string input) {
    // Decided once, before any change: a zero byte means binary, even if a later change removes
    // it.
    const bool isText = input.find('\0') == std::string::npos;
    // Moving bytes can leave nothing, and the helpers pick a place below the size, so an empty
    // input ends the loop.
    for (int left = random_.between(1, kMostChanges); left > 0 && !input.empty(); --left) {
        if (random_.below(kOneChangeInSoManyIsBlind) == 0) {
            random_.below(2) == 0 ? changeByte(input) : moveBytes(input);
        } else {
            isText ? changeNumberInText(input) : changeNumberInBinary(input);
        }
    }
    return input;
}

void Mutator::changeNumberInText(std::string& input) {
    constexpr auto kNumerals = "-.0123456789";
    const std::size_t digit = input.find_first_of("0123456789", below(input.size()));
    if (digit == std::string::npos) return changeByte(input);

    // In "x=-12.5;" a digit at 3 gives start 2 and end 7, so "-12.5" is replaced whole. If the
    // number opens the input, npos + 1 wraps to 0.
    const std::size_t start = input.find_last_not_of(kNumerals, digit) + 1;
    const std::size_t end = std::min(input.find_first_not_of(kNumerals, digit), input.size());
    const std::string small = std::to_string(random_.below(kSmallNumbers));
    input.replace(start, end - start, random_.below(3) == 0 ? small : kTextNumbers[below(std::size(kTextNumbers))]);
}

void Mutator::changeNumberInBinary(std::string& input) {
    const std::string_view number = kBinaryNumbers[below(std::size(kBinaryNumbers))];
    // Overwrites as many bytes as it writes, which keeps later offsets in place. Near the end the
    // input grows instead: four bytes put at the last one add three.
    input.replace(below(input.size()), number.size(), number);
}

void Mutator::changeByte(std::string& input) {
    const std::size_t place = below(input.size());
    input[place] = static_cast<char>(random_.below(kByteValues));
}

/// Puts a copy of one span, which may be empty, in the place of another.
void Mutator::moveBytes(std::string& input) {
    const std::size_t from = below(input.size());
    const std::string copy = input.substr(from, below(kLongestSpan));
    const std::size_t to = below(input.size());
    input.replace(to, below(kLongestSpan), copy);
}

}  // namespace fuzz
