/*
 * Pins down the text in which a player's profile goes to the cloud and how such a text is read
 * back. buildUserDefaultInfoJson() writes from the launched player, and parseUserDefaultInfo()
 * turns a text into a kit, keeping what it can and taking defaults for the rest. The fingerprint
 * is made from the text itself, which is why the exact order and spelling matter. The file also
 * covers two helpers of DataServerManager, for picture paths and shortened names.
 */
#include "common/LevelCatalogue.h"
#include "player/cloud/DataServerManager.h"
#include "support/player/PlayerTest.h"

namespace {

using namespace zun;
using testing::ElementsAre;
using testing::Pair;
using CloudFormat = support::PlayerTest;

// Compares the whole text, since a key that only moved would already give the save another
// fingerprint. The items aren't in order of number: 14 stands before 5. The 1000 is what a new
// player has, as nothing here sets it.
TEST_F(CloudFormat, TheProfileIsWrittenInItsFixedOrder) {
    launch();
    user().setTopLevelId(3);
    user().setPrimaryCurrency(12);
    user().setUserScore(1, 900);
    user().setUserScore(2, 800);
    user().addItem(ItemType::BurrBomb, 2);
    user().addItem(ItemType::Mallet, 1);

    EXPECT_EQ(buildUserDefaultInfoJson(),
              R"({"UserDefault_TopLevelId":3,"UserDefault_PrimaryCurrency":12,"UserDefault_SecondaryCurrency":1000,)"
              R"("UserDefault_isLoginInFBFirstTime":true,"UserDefault_Score":"1_900,2_800,","Item_14":2,"Item_5":1})");
}

TEST_F(CloudFormat, WhatIsDamagedTakesNothingElseWithItAndALevelCountsOnce) {
    // There is no launch() in this test, so the catalogue is loaded by hand before the text is
    // parsed.
    LevelCatalogue::instance().load();
    const StorageDataKit kit = parseUserDefaultInfo(R"({
        "UserDefault_TopLevelId": 7.5, "UserDefault_PrimaryCurrency": "9", "UserDefault_SecondaryCurrency": 40,
        "UserDefault_Score": "1_9999999,oops,1_8888888,9999_9999999,",
        "Item_5": 2, "Item_6": "1", "Item_10064": 1, "Item_-1": 1})");

    // A number with a fraction and a number in quotes both count as damaged and give 0, while the
    // sound field beside them is kept.
    EXPECT_EQ(kit.topLevelId, 0);
    EXPECT_EQ(kit.primaryCurrency, 0);
    EXPECT_EQ(kit.secondaryCurrency, 40);
    EXPECT_TRUE(kit.isLoginInFBFirstTime);
    // Of two scores for level 1 the later one stands, although it is lower, and "oops" is skipped.
    EXPECT_THAT(kit.scores, ElementsAre(Pair(1, 8888888), Pair(9999, 9999999)));
    // Level 1 is named twice but brings its 3 stars once, and level 9999 keeps its score without
    // adding stars.
    EXPECT_EQ(kit.totalStarCount, 3);
    EXPECT_THAT(kit.props, ElementsAre(Pair(ItemType::Mallet, 2)));

    // A text cut short is dropped as a whole, even the field that could still be read, and this is
    // logged.
    EXPECT_EQ(parseUserDefaultInfo(R"({"UserDefault_TopLevelId": 7)").topLevelId, 0);
    EXPECT_THAT(problems(), testing::Contains("skipped a damaged cloud save"));
}

// The expected values are written out because comparing two results of one run wouldn't notice a
// hash that changes between builds, which std::hash is allowed to do.
TEST(CloudFingerprint, StaysTheSameFromOneBuildToTheNextAndTellsSavesApart) {
    // A waiting choice to overwrite keeps one in the save, for a later version to compare.
    EXPECT_EQ(fingerprintOf(""), "cbf29ce484222325");
    EXPECT_EQ(fingerprintOf("a"), "af63dc4c8601ec8c");
    EXPECT_EQ(fingerprintOf(R"({"UserDefault_TopLevelId":9})"), fingerprintOf(R"({"UserDefault_TopLevelId":9})"));
    EXPECT_NE(fingerprintOf(R"({"UserDefault_TopLevelId":9})"), fingerprintOf(R"({"UserDefault_TopLevelId":30})"));
    EXPECT_EQ(parseUserDefaultInfo("{}").fingerprint, fingerprintOf("{}"));
}

// Slashes in the id are escaped, so it stays one file name inside the home; the dots alone lead
// nowhere.
TEST_F(CloudFormat, ASocialIdCannotLeadOutOfTheHome) {
    EXPECT_EQ(DataServerManager::getFBImagePath("10042"), home().path("10042.png"));
    EXPECT_EQ(DataServerManager::getFBImagePath("../../x"), home().path("..%2F..%2Fx.png"));
}

// A character outside ASCII takes two of the six places. Three of the four kanji fill them, and
// "Zoë M" does too: 1 + 1 + 2 + 1 + 1. The dots come on top of the width, and a name that fits
// exactly is left whole.
TEST(Nickname, IsCutToItsWidthBetweenCharacters) {
    const std::pair<const char*, const char*> names[] = {{"", ""},
                                                         {"Bramly", "Bramly"},
                                                         {"Brambleton", "Brambl..."},
                                                         {"山田太郎", "山田太..."},
                                                         {"Zoë Möller", "Zoë M..."}};
    for (const auto& [name, shown] : names) EXPECT_EQ(DataServerManager::formatNickname(name, 6), shown);
}

}  // namespace
