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
constexpr auto kPictureDraft = "pack_3.png.draft-Qz81mP";
/// The player's own, which only look like drafts.
constexpr auto kPlayersFile = "precious.txt";
const char* const kLookalikes[] = {"notes.txt.draft-abc123", "thesis.draft-final1"};
constexpr auto kPlayersLink = "precious.txt.draft-hard01";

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
    ASSERT_TRUE(engine::writeFileAtomically(path(kPictureDraft), "half a picture"));

    restart();
    EXPECT_FALSE(has(kDraft));
    EXPECT_FALSE(has(kPictureDraft));
    EXPECT_EQ(launches(), 3u);
    for (const auto& entry : std::filesystem::directory_iterator(options().game.home))
        EXPECT_THAT(entry.path().filename().string(), Not(HasSubstr(".draft-")));
}

TEST_F(Drafts, ThePlayersOwnFilesThatLookLikeDraftsStay) {
    start();
    for (const char* name : kLookalikes) ASSERT_TRUE(engine::writeFileAtomically(path(name), name));
    ASSERT_TRUE(engine::writeFileAtomically(path(kPlayersFile), "the player's own"));
    std::filesystem::create_hard_link(path(kPlayersFile), path(kPlayersLink));
    leaveADraft();

    restart();
    EXPECT_FALSE(has(kDraft));
    for (const char* name : kLookalikes) EXPECT_EQ(read(name), name);
    EXPECT_EQ(read(kPlayersLink), "the player's own");
    EXPECT_EQ(read(kPlayersFile), "the player's own");
}

TEST_F(Drafts, ASecondGameOnTheSameHomeLeavesTheDraftsOfTheFirstAlone) {
    start();
    // As if the running game were in the middle of a write.
    leaveADraft();
    const std::string draft = read(kDraft);

    const support::TempDir folder;
    // The refusal's window is for a player at a display; this reads its line.
    const auto command = fmt::format("SDL_VIDEODRIVER=offscreen '{}' --home '{}' 2>'{}'",
                                     support::buildPath("bin/thistledown"), options().game.home, folder.path("log"));
    EXPECT_EQ(WEXITSTATUS(std::system(command.c_str())), EXIT_FAILURE);
    EXPECT_THAT(folder.read("log"), HasSubstr("is in use by another running game"));
    EXPECT_EQ(read(kDraft), draft);
}

}  // namespace
