#include <gtest/gtest-spi.h>

#include <filesystem>

#include "component/ui/UIManager.h"
#include "pack/Pack.h"
#include "pack/core/Files.h"
#include "support/files/Paths.h"
#include "support/journey/Journey.h"

namespace {

namespace fs = std::filesystem;
using support::AlteredContent;

/// A page of the map. Start-up checks its size, and reads it no further.
constexpr auto kPage = "background/background2.tmx";

/// The journeys' own way to play on content that lacks a piece.
class OnAlteredContent : public support::Journey {
protected:
    static constexpr auto kRatingLayout = "layouts/events/rate_us.yaml";
    static constexpr auto kRating = "rate_us";

    void askForTheRating() {
        game().untilStarted();
        cc::popUp(kRating);
    }
};

TEST_F(OnAlteredContent, AllowsOnlyWhatThatContentIsToldItLacks) {
    // As two rows of a table would: both take the rating out, and only the first says that it may be found missing.
    useContent({.without = {kRatingLayout}}, {kRating});
    askForTheRating();
    useContent({.without = {kRatingLayout}});
    restart();
    askForTheRating();
    EXPECT_NONFATAL_FAILURE(restart(), "The content lacks these");
}

TEST_F(OnAlteredContent, IsKeptUntilTheGameThatRunsOnItStops) {
    useContent({.without = {kRatingLayout}}, {kRating});
    start();
    const std::string running = options().game.content;
    useContent({});
    game().open("shop");
    game().until("shop");
    EXPECT_TRUE(fs::exists(running));
    EXPECT_THAT(problems(), testing::IsEmpty());

    restart();
    EXPECT_FALSE(fs::exists(running)) << "the copy is removed once its game has stopped";
}

TEST_F(OnAlteredContent, ListsARewrittenFileWithItsNewSize) {
    useContent({.compiled = {{kPage, AlteredContent::compiled(kPage) + "\n"}}});
    start();
    EXPECT_THAT(problems(), testing::IsEmpty());
}

TEST(AlteredContentBuild, MakesARewrittenFileAgain) {
    const AlteredContent content({.compiled = {{kPage, "<map/>"}}});
    EXPECT_EQ(pack::compileContent(support::sourcePath("content"), content.path()).written, 1);
    EXPECT_EQ(pack::readFile(content.path() + '/' + kPage), AlteredContent::compiled(kPage));
}

/// So that a test whose changes no longer fit the content fails at its cause.
TEST(AlteredContentChanges, ThatFitNothingFailLoudly) {
    const std::string page = AlteredContent::compiled(kPage);
    EXPECT_THROW(AlteredContent::edited(page, R"( height="200")", R"( height="2")"), std::invalid_argument);

    const AlteredContent::Changes misspelt[] = {
        {.without = {"layouts/level/gaol.yaml"}},
        {.with = {{"layouts/level/gaol.yaml", AlteredContent::source("layouts/level/goal.yaml")}}},
        {.compiled = {{"background/background22.tmx", page}}},
    };
    for (const AlteredContent::Changes& changes : misspelt) EXPECT_ANY_THROW(AlteredContent{changes});
}

}  // namespace
