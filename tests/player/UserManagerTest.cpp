/*
 * Checks what a player's profile holds at first, how it is written as text and read back, and how
 * it treats damaged saves and extreme amounts. The tests change the profile through the user, then
 * look at the saved text, the values after a restart or the number of refresh events.
 */
#include <climits>

#include "common/RefreshEvents.h"
#include "component/sound/SoundManager.h"
#include "support/player/PlayerTest.h"

namespace {

using Profile = support::PlayerTest;
using testing::IsEmpty;
using testing::SizeIs;

TEST_F(Profile, ANewPlayerHasFiveLivesAndAThousandCoins) {
    launch();
    EXPECT_EQ(std::tuple(user().lives(), user().coins(), user().gems(), user().topLevel()), std::tuple(5, 1000, 0, 1));
    EXPECT_TRUE(user().userRef().isNewPlayer);
    EXPECT_TRUE(user().extendRef().isPopUpOpenScene);
    EXPECT_FALSE(user().isLevelPass(1));
    EXPECT_THAT(problems(), IsEmpty());
}

TEST_F(Profile, EveryRecordAndListSurvivesARestart) {
    launch();
    user().addItems({{ItemType::Gems, 7}, {ItemType::Coins, -300}, {ItemType::Mallet, 1}, {ItemType::BurrBomb, 3}});
    // Scores are given out of order but saved by level, and a score of zero still marks level 1 as
    // passed.
    user().setUserScore(3, 250);
    user().setUserScore(1, 0);
    user().setUserVideoTime(UserManager::kLifeVideoId, 111);
    user().setUserMapGiftTime(13, 222);
    // The repeated 4 is stored once, and the list keeps the order of arrival: 4,2.
    for (const int tutorial : {4, 2, 4}) user().setNewTeachList(tutorial);
    // The comma and underscore separate entries in the saved lists, so the name shows that they do
    // no harm here.
    user().setNickName("Zoë, the_Bold");
    user().addPayCash(2.5f);
    cc::SoundManager::instance().setMusicCanPlay(false);
    user().save(UserManager::SaveState::Extend);

    restartAfter(0);
    const std::pair<const char*, const char*> saved[] = {
        {"UserDefault_PrimaryCurrency", "7"},    {"UserDefault_Props", "5_1,14_3,"},
        {"UserDefault_Score", "1_0,3_250,"},     {"UserDefault_Videos", "20001_111,"},
        {"UserDefault_MapGiftTimer", "13_222,"}, {"UserDefault_NewTeach", "4,2,"}};
    for (const auto& [key, text] : saved) EXPECT_EQ(savedText(key), text);
    EXPECT_EQ(user().coins(), 700);
    EXPECT_EQ(user().getUserPropNumber(ItemType::BurrBomb), 3);
    EXPECT_TRUE(user().isLevelPass(1));
    EXPECT_EQ(user().getUserVideoTime(UserManager::kLifeVideoId), 111);
    EXPECT_EQ(user().getUserMapGiftTime(13), 222);
    EXPECT_TRUE(user().isNewTeached(2));
    EXPECT_FALSE(user().isTeached(2));
    EXPECT_EQ(user().extendRef().nickName, "Zoë, the_Bold");
    EXPECT_EQ(user().statRef().payCash, 2.5f);
    EXPECT_FALSE(cc::SoundManager::instance().isMusicCanPlay());
    EXPECT_TRUE(cc::SoundManager::instance().isSoundCanPlay());
}

TEST_F(Profile, DamageIsLoggedAndTakesNothingElseWithIt) {
    // Entries without a whole number on both sides are dropped, the rest are sorted by level, and
    // of the two for level 3 the 30 remains.
    saveText("UserDefault_Score", "3_10,,5,_7,x_9,4_y,1_20,3_30");
    saveText("UserDefault_Props", "5_99999999999999,6_2,");
    // Leading digits are enough, so " 7th" gives 7, while "abc" is dropped rather than read as 0.
    saveText("UserDefault_NewTeach", "abc, 7th,");
    saveText("UserDefault_SecondaryCurrency", "lots");
    saveText("UserDefault_PrimaryCurrency", "12");
    launch();

    EXPECT_EQ(user().scoreVecDataToString(), "1_20,3_30,");
    EXPECT_EQ(user().propsVecDataToString(), "6_2,");
    EXPECT_TRUE(user().isNewTeached(7));
    EXPECT_FALSE(user().isNewTeached(0));
    EXPECT_EQ(user().coins(), 1000);
    EXPECT_EQ(user().gems(), 12);
    // One problem for each damaged key, not for each bad entry: the scores alone hold five.
    EXPECT_THAT(problems(), SizeIs(4));
}

TEST_F(Profile, ABoosterThatRunsOutLeavesTheStock) {
    launch();
    const int& refreshes = listenTo(refresh::kProp);
    user().addUserPropNumber(ItemType::Mallet, 2);
    // Taking three from two removes the entry instead of leaving -1, and both changes share one
    // refresh.
    user().addUserPropNumber(ItemType::Mallet, -3);
    tick();
    EXPECT_EQ(savedText("UserDefault_Props"), "");
    EXPECT_EQ(refreshes, 1);

    // Setting zero directly, unlike using up the stock, keeps an entry: "7_0,".
    user().setUserPropNumber(ItemType::Pinwheel, 0, UserManager::Refresh::No);
    tick();
    EXPECT_EQ(savedText("UserDefault_Props"), "7_0,");
    EXPECT_EQ(refreshes, 1);
}

TEST_F(Profile, OnlyRealItemsCanBeGiven) {
    launch();
    for (int id = -1; id <= 15; ++id) user().addItem(ItemType{id}, 1);
    EXPECT_EQ(user().propsVecDataToString(), "2_1,3_1,4_1,5_1,6_1,7_1,8_1,9_1,10_1,13_1,14_1,");
    EXPECT_EQ(user().gems(), 1);
    EXPECT_EQ(user().coins(), 1001);
    // One unit of unlimited lives is a minute, stored as the time at which it ends.
    EXPECT_EQ(user().extendRef().notConsumeEnergyBuff, kNoon + 60);
}

TEST_F(Profile, AnAbsurdRewardDoesNotBecomeADebt) {
    launch();
    const int& refreshes = listenTo(refresh::kGemsOnShop);
    // The gems would overflow as 5 + INT_MAX, and the minutes when turned into seconds; both stop
    // at INT_MAX instead of wrapping below zero.
    user().addItems({{ItemType::Gems, 5}, {ItemType::Gems, INT_MAX}, {ItemType::UnlimitedLives, INT_MAX}});
    tick();
    EXPECT_EQ(user().gems(), INT_MAX);
    EXPECT_EQ(user().extendRef().notConsumeEnergyBuff, INT_MAX);
    EXPECT_EQ(refreshes, 1);
}

}  // namespace
