#pragma once

#include <map>
#include <string>
#include <vector>

#include "support/component/Content.h"
#include "support/files/TempDir.h"

namespace support {

/// The shipped content, compiled again from a copy of its sources in which some files are left out or rewritten, for a
/// test of how the game does without a piece. Only what the changes touch is compiled again: a copy takes about 0.6 s
/// in the default build, and about 3.4 s in the sanitizers' build. A journey plays on such a copy through
/// `Journey::useContent`, which also names what the game may find missing in it:
///
///     TEST_F(Journey, TheLevelGoesOnWithoutItsGoal) {
///         useContent({.without = {"layouts/level/goal.yaml"}}, {"goal"});
///         startLevel(1);
///         EXPECT_THAT(problems(), ElementsAre(HasSubstr("goal")));
///     }
class AlteredContent {
public:
    struct Changes {
        /// Paths below content/, each of which must exist.
        std::vector<std::string> without;
        /// New texts of sources, by their paths below content/, each of which must exist.
        SourceFiles with;
        /// Written over the compiled files by their paths below build/content/, for damage that the compiler refuses.
        /// Each must be a file that the compiler makes. The inventory gives its new size, so that the game finds it
        /// whole.
        std::map<std::string, std::string> compiled;
    };

    explicit AlteredContent(const Changes& changes);

    /// The text of a file of the shipped content, to be rewritten: a source, or one that the compiler wrote.
    static std::string source(const std::string& file);
    static std::string compiled(const std::string& file);
    /// The text with the first match of `pattern`, a regular expression, replaced. Throws if nothing matches, so that a
    /// test whose edit no longer fits the content fails where it makes the edit.
    static std::string edited(const std::string& text, const std::string& pattern, const std::string& replacement);

    const std::string& path() const { return out_.path(); }

private:
    TempDir out_;
};

}  // namespace support
