/*
 * Tests the tools that play the game without a person: text commands, lookups and taps on forms,
 * the bot and the monkey. One test runs separate drivers from start to end and compares their
 * final boards; the others work on the fixture's own game, on level 1. Where the bot cannot go on,
 * the message of the failure it throws is checked.
 */
#include "board/GameBoardLogic.h"
#include "board/sim/Bot.h"
#include "common/SceneSwitch.h"
#include "drive/Commands.h"
#include "drive/Monkey.h"
#include "player/GameData.h"
#include "player/profile/UserManager.h"
#include "support/journey/Journey.h"

namespace {

class Driving : public support::Journey {
protected:
    /// The board at the end of the bot's game of level 1, from a fresh home.
    static std::string botsGame(std::uint64_t seed, bool draw) {
        // A new home for each call keeps what one game saves out of the next, so two calls differ
        // only in their arguments.
        const support::TempDir home;
        drive::Driver driver({.game = {.home = home.path(), .size = engine::PixelSize{108, 192}},
                              .now = kNow,
                              .seed = seed,
                              .draw = draw});
        for (const char* line : {"play 1", "ready", "bot"}) drive::runCommand(driver, line);
        return drive::runCommand(driver, "board");
    }
};

TEST_F(Driving, TheSameSeedGivesTheSameGameDrawnOrNot) {
    const std::string undrawn = botsGame(3, false);
    // Rules out two boards that match merely because neither game was finished.
    EXPECT_THAT(undrawn, testing::Not(testing::HasSubstr("playing")));
    EXPECT_EQ(botsGame(3, true), undrawn);
}

TEST_F(Driving, LabelsAndButtonsAreThoseOnScreenAndNotTheirTemplates) {
    start();
    // A score on level 1 keeps its tutorial away, so the bot's choice of move is free.
    UserManager::instance().setUserScore(1, 1);
    startLevel(1);
    const auto [from, to] = Bot::chooseMove(board().logic()).value();
    board().swap(from, to);
    EXPECT_EQ(game().text("battleui", "tb3"), std::to_string(board().logic().moveCount));

    game().open("shop");
    game().wait(60);
    game().tap("shoplist_1", "bt1");
    game().wait(1);  // The store is asked once the touch is over.
    EXPECT_THAT(game().host().requests(), testing::Contains("pay 110"));
}

TEST_F(Driving, TheBotNamesThePopUpThatTookItsMove) {
    start();
    UserManager::instance().setUserScore(1, 1);
    startLevel(1);
    game().open("shop");
    game().until("shop");
    EXPECT_THAT([&] { board().playToTheEnd(); },
                testing::ThrowsMessage<drive::Failure>(testing::HasSubstr("before it, open: [battleui, shop]")));
}

TEST_F(Driving, TheBotSaysSoWhenTheLevelIsBeingLeft) {
    start();
    UserManager::instance().setUserScore(1, 1);
    startLevel(1);
    // The change of scene is only begun here, with no wait, so the bot is called while the level
    // is on its way out.
    zun::enterToNextScene(zun::GameState::Map);
    EXPECT_THAT([&] { board().playToTheEnd(); },
                testing::ThrowsMessage<drive::Failure>(testing::StrEq("no level is being played")));
}

TEST_F(Driving, TheBotWaitsForTheChosenBoostersToLand) {
    start();
    UserManager::instance().setUserScore(1, 1);
    // Both are marked as chosen before the level starts. The marks must be false again once the
    // bot has played.
    GameData::instance().prevPropSelection = {{PropId::StartMoves, true}, {PropId::StartColourBomb, true}};
    game().play(1);
    EXPECT_NE(board().playToTheEnd(), Outcome::Playing);
    EXPECT_THAT(GameData::instance().prevPropSelection, testing::Each(testing::Pair(testing::_, false)))
        << "the boosters have landed";
}

TEST_F(Driving, AMonkeyTakesExactlyItsTicks) {
    start();
    UserManager::instance().setUserScore(1, 1);
    startLevel(1);
    // Starting the level has already used up ticks, so only the difference is compared.
    const int before = game().ticks();
    drive::playLikeAMonkey(game(), 5000);
    EXPECT_EQ(game().ticks() - before, 5000);
}

}  // namespace
