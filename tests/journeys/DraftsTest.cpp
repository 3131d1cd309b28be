#include <fmt/core.h>

#include <cstdlib>
#include <filesystem>

#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "support/files/Paths.h"
#include "support/journey/Journey.h"

namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

constexpr auto kHistory = "LDA.json";
/// Named as a write names its draft.
constexpr auto kDraft = "LDA.json.draft-k3Jd9a";

/// The files that the game rewrites whole, such as the history in "LDA.json", go through drafts, which a kill in
/// mid-write leaves behind.
class Drafts : public support::Journey {
protected:
    std::string path(const std::string& name) { return options().game.home + "/" + name; }
    std::string read(const std::string& name) { return engine::readFile(path(name)).value_or(""); }
    bool has(const std::string& name) { return std::filesystem::exists(path(name)); }
    /// Half of the history, as a kill in the middle of its next write would leave it.
    void leaveADraft() {
        const std::string history = read(kHistory);
        ASSERT_FALSE(history.empty());
        ASSERT_TRUE(engine::writeFileAtomically(path(kDraft), history.substr(0, history.size() / 2)));
    }
    std::size_t launches() {
        const auto history = engine::json::parseObject(read(kHistory));
        return history ? engine::json::getElements(*history, "launchRecord").size() : 0;
    }
};

TEST_F(Drafts, TheNextStartRemovesWhatAKilledWriteLeftAndTheHistoryGoesOn) {
    start();
    restart();
    ASSERT_EQ(launches(), 2u);
    leaveADraft();

    restart();
    EXPECT_FALSE(has(kDraft));
    EXPECT_EQ(launches(), 3u);
    for (const auto& entry : std::filesystem::directory_iterator(options().game.home))
        EXPECT_THAT(entry.path().filename().string(), Not(HasSubstr(".draft-")));
}

TEST_F(Drafts, ASecondGameOnTheSameHomeLeavesTheDraftsOfTheFirstAlone) {
    start();
    // As if the running game were in the middle of a write.
    leaveADraft();
    const std::string draft = read(kDraft);

    const support::TempDir folder;
    const auto command = fmt::format("'{}' --home '{}' 2>'{}'", support::buildPath("bin/thistledown"),
                                     options().game.home, folder.path("log"));
    EXPECT_EQ(WEXITSTATUS(std::system(command.c_str())), EXIT_FAILURE);
    EXPECT_THAT(folder.read("log"), HasSubstr("is in use by another running game"));
    EXPECT_EQ(read(kDraft), draft);
}

}  // namespace
