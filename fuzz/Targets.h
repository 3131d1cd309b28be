#pragma once

/// Everything that reads bytes from outside the program, as targets for a fuzzer (docs/testing.md).

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace fuzz {

using Inputs = std::vector<std::string>;

struct Target {
    const char* name;
    /// Sound inputs to start from, most of them taken from the compiled content.
    Inputs (*seeds)();
    /// Reads any bytes, and then uses what it has read as the game would. True if the reader took them.
    /// A finding is a crash, a hang, a leak, or a report of the sanitizers.
    bool (*run)(std::string_view input);
};

extern const Target kLevels, kRecords, kProtectedFiles, kSkeletons, kSheets, kPictures, kFonts, kMaps, kRichText,
    kWebReplies, kSaves;

inline constexpr std::array kTargets{&kLevels, &kRecords, &kProtectedFiles, &kSkeletons,  &kSheets, &kPictures,
                                     &kFonts,  &kMaps,    &kRichText,       &kWebReplies, &kSaves};

}  // namespace fuzz
