/// libFuzzer's entry points. The library keeps options with one dash for itself, and leaves those with two to us.

#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>
#include <span>

#include "engine/io/Files.h"
#include "fuzz/Mutator.h"
#include "fuzz/Targets.h"

// Defined by libFuzzer. It changes the data in place and returns the new size, which is at most
// maxSize.
extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace {

// Set by LLVMFuzzerInitialize, which libFuzzer calls before it runs any input. What follows
// dereferences it without a check.
const fuzz::Target* chosenTarget = nullptr;

// The rest of the first argument that has the prefix: --target=maps gives maps. A missing option
// and an empty one look the same to the caller.
std::string_view option(std::span<char*> arguments, std::string_view prefix) {
    for (const std::string_view argument : arguments) {
        if (argument.starts_with(prefix)) return argument.substr(prefix.size());
    }
    return {};
}

[[noreturn]] void failWithUsage() {
    fmt::print(stderr, "usage: thistledown-fuzz --target=NAME [--seeds-to=DIR] [libFuzzer's options]\ntargets:");
    for (const fuzz::Target* target : fuzz::kTargets) fmt::print(stderr, " {}", target->name);
    fmt::print(stderr, "\n");
    std::exit(EXIT_FAILURE);
}

void writeSeeds(std::string_view folder) {
    int number = 0;
    for (const std::string& seed : chosenTarget->seeds()) {
        engine::writeFileAtomically(fmt::format("{}/seed-{}", folder, ++number), seed);
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    const std::span arguments(*argv, static_cast<std::size_t>(*argc));
    for (const fuzz::Target* target : fuzz::kTargets) {
        if (target->name == option(arguments, "--target=")) chosenTarget = target;
    }
    // A missing or unknown name matches no target and leaves the pointer null, so the program ends
    // here.
    if (!chosenTarget) failWithUsage();
    if (const auto folder = option(arguments, "--seeds-to="); !folder.empty()) writeSeeds(folder);
    return 0;
}

// Returns 0 whether or not the target took the input. To libFuzzer, -1 would mean that the input
// must stay out of the corpus.
extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    chosenTarget->run({data, size});
    return 0;
}

/// Half of the changes are libFuzzer's own, which learn from the comparisons that the code makes.
extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned seed) {
    if (seed % 2 == 0) return LLVMFuzzerMutate(data, size, maxSize);
    const std::string changed = fuzz::Mutator(seed).mutate({data, data + size});
    // Copies no more than maxSize bytes, cutting off the rest, and returns how many were copied,
    // which is the new size.
    return changed.copy(reinterpret_cast<char*>(data), maxSize);
}
