/*
 * Follows the title form from its opening into level 1, the map or the quit request, and checks
 * which elements a guest and a logged-in player see.
 */
#include "player/GameData.h"
#include "player/profile/UserManager.h"
#include "support/journey/Journey.h"

namespace {

using testing::ElementsAre;
using Title = support::Journey;

TEST_F(Title, PlayIsOfferedOnlyAfterTheOpening) {
    start();
    EXPECT_TRUE(isShown("cover", "or9"));
    // This tap falls within the opening and must be lost; otherwise another form would join the
    // cover in the list below.
    game().tap("cover", "bt4");
    game().until("cover");
    EXPECT_THAT(game().forms(), ElementsAre("cover"));

    for (const char* element : {"or2", "or5", "bt3", "bt4", "or17"}) EXPECT_TRUE(isShown("cover", element)) << element;
    for (const char* element : {"or9", "bt5", "or11"}) EXPECT_FALSE(isShown("cover", element)) << element;
    EXPECT_EQ(game().text("cover", "tb4"), GameData::instance().version);
}

TEST_F(Title, TheFirstGameIsLevelOneAndEveryLaterOneBeginsOnTheMap) {
    game().until("cover");
    game().tap("cover", "bt4");
    board().ready();
    EXPECT_EQ(GameData::instance().levelId, 1);
    ASSERT_EQ(board().playToTheEnd(), Outcome::Won);
    game().until("map");

    restart();
    // The win was saved, and it is this that sends the same button to the map instead of the
    // level.
    EXPECT_TRUE(UserManager::instance().isLevelPass(1));
    game().until("cover");
    game().tap("cover", "bt4");
    game().until("map");
}

TEST_F(Title, APlayerWhoIsLoggedInIsGreetedAndGivenANameAndAnAvatar) {
    preset(DesktopHost::kLoggedInKey, 1);
    preset(DesktopHost::kAccountNameKey, "Bramblewick the Third");
    game().until("cover");
    for (const char* element : {"bt5", "or11"}) EXPECT_TRUE(isShown("cover", element)) << element;
    for (const char* element : {"bt3", "bt4"}) EXPECT_FALSE(isShown("cover", element)) << element;
    EXPECT_THAT(game().text("cover", "tb5"), testing::MatchesRegex("Bramble.*[.][.][.]"));
    // The stored name is made up, player1 and five digits, and is not the account's name, which
    // the label shows cut short with three dots.
    EXPECT_THAT(saved("UserDefault_nickName"), testing::MatchesRegex("player1[0-9]{5}"));
    EXPECT_EQ(saved("UserDefault_iconName"), "avatar/tx8.png");

    game().tap("cover", "bt5");
    game().until("battleui");
}

TEST_F(Title, TheBackKeyAsksTheHostToQuit) {
    game().until("cover");
    game().back();
    EXPECT_THAT(game().host().requests(), ElementsAre("quit"));
}

}  // namespace
