#pragma once

#include <cstdint>
#include <string>

#include "engine/base/Random.h"

namespace fuzz {

/// Damages inputs, the same way for the same seed. Most of its changes leave a file well formed and put an extreme
/// number in it, which gets past the reader to the code that uses the number.
class Mutator {
public:
    explicit Mutator(std::uint64_t seed) : random_(seed) {}

    /// Makes a few changes.
    std::string mutate(std::string input);

private:
    void changeNumberInText(std::string& input);
    void changeNumberInBinary(std::string& input);
    void changeByte(std::string& input);
    void moveBytes(std::string& input);

    std::size_t below(std::size_t count) { return static_cast<std::size_t>(random_.below(static_cast<int>(count))); }

    engine::RandomStream random_;
};

}  // namespace fuzz
