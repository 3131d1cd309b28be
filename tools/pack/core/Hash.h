#pragma once

#include <bit>
#include <cstdint>
#include <string_view>

namespace pack {

/// A 64-bit fingerprint (FNV-1a) of a series of texts and numbers, the same on every machine.
class Hash {
public:
    Hash& add(std::string_view bytes) {
        for (const char byte : bytes) addByte(static_cast<std::uint8_t>(byte));
        return addWord(bytes.size());
    }
    Hash& add(double number) { return addWord(std::bit_cast<std::uint64_t>(number)); }
    Hash& add(const Hash& other) { return addWord(other.value()); }

    /// Stirred once more, because FNV alone gives similar texts values that lie in a pattern.
    std::uint64_t value() const {
        const std::uint64_t stirred = (state_ ^ state_ >> 32) * kGoldenRatio;
        return stirred ^ stirred >> 32;
    }

private:
    static constexpr std::uint64_t kOffsetBasis = 0xcbf29ce484222325;
    static constexpr std::uint64_t kPrime = 0x100000001b3;
    static constexpr std::uint64_t kGoldenRatio = 0x9e3779b97f4a7c15;

    void addByte(std::uint8_t byte) { state_ = (state_ ^ byte) * kPrime; }
    Hash& addWord(std::uint64_t word) {
        for (int shift = 0; shift < 64; shift += 8) addByte(static_cast<std::uint8_t>(word >> shift));
        return *this;
    }

    std::uint64_t state_ = kOffsetBasis;
};

}  // namespace pack
