/*
 * Asks the producer directly for items and checks which ones it gives, apart from how they fall.
 * run plays a script of moves and requests and writes the answers down as characters. What the
 * producer gives depends on earlier requests and moves on the same board, so the order of calls is
 * part of each case and cases get boards of their own.
 */
#include <gmock/gmock.h>

#include <limits>

#include "board/rules/falling/ProductItemLogic.h"
#include "support/board/CellPicture.h"
#include "support/board/TestBoard.h"

namespace {

constexpr IntCoord kProducer{0, 0};

GameItemData next(TestBoard& board) {
    return ProductItemLogic::product(board.board(), kProducer);
}

/// Plays a script in which '/' is a move and anything else asks the producer for an item. Returns what happened.
std::string run(TestBoard& board, std::string_view script) {
    // A move adds "/" to the result and makes no item, so script and result line up character by
    // character.
    std::string made;
    for (char step : script) {
        if (step == '/') ProductItemLogic::addStep(board.board());
        made += step == '/' ? "/" : pictureOf(board.cellAt(kProducer), next(board), {});
    }
    return made;
}

TEST(Refill, DropRulesArePacedByMoves) {
    constexpr int kCoin = static_cast<int>(TileConst::Coin1);
    constexpr int kJar = static_cast<int>(TileConst::HoneyJar);
    // A wave with a threshold of 2 gives nothing special until the second move, then two coins,
    // then plain pieces until two more moves have gone by: "././CC././C". An interval with a
    // threshold of 1 also waits for the second move, but gives a single coin. A total of 2 stays
    // used up after a move, and a coin already on the board fills a limit of one.
    const struct {
        const char* what;
        const char* row;
        // After two coins, a wave of the largest int has so much left that adding another such
        // wave would overflow.
        std::vector<DropRule> rules;
        std::string expected;
    } cases[] = {
        {"waves", "p", {{.thresholdSteps = 2, .itemID = kCoin, .ruleType = 1, .dropNum = 2}}, "././CC././C"},
        {"waves as large as a count holds",
         "p",
         {{.itemID = kCoin, .ruleType = 1, .dropNum = std::numeric_limits<int>::max()}},
         "CC/C"},
        {"intervals", "p", {{.thresholdSteps = 1, .itemID = kCoin, .ruleType = 2}}, "././C././C"},
        {"a total", "p", {{.itemID = kCoin, .dropTotalNum = 2, .ruleType = 1}}, "CC./."},
        {"a limit on the board", "p C", {{.itemID = kCoin, .maxNum = 1, .ruleType = 1}}, "./."},
        {"the first rule first",
         "drop-producer",
         {{.itemID = kJar, .dropTotalNum = 1, .ruleType = 1}, {.itemID = kCoin, .ruleType = 1}},
         "HCC"},
        {"an unknown item or type", "p", {{.itemID = 999, .ruleType = 1}, {.itemID = kCoin, .ruleType = 3}}, "./."},
        {"a producer of ingredients too", "drop-producer+ingredient-producer", {{.itemID = kCoin, .ruleType = 1}}, "."},
    };
    for (const auto& each : cases) {
        auto board = boardFrom({each.row}, {.edit = [&](LevelGameData& level) { level.dropRules = each.rules; }});
        // The expected string doubles as the script, since run treats whatever is not "/" as a
        // request.
        EXPECT_EQ(run(board, each.expected), each.expected) << each.what;
    }
}

TEST(Refill, IngredientsKeepTheirDistanceAndStopAtTheTotal) {
    auto board = boardFrom({"-p"}, {.mode = GameModeId::DropDown, .edit = [](LevelGameData& level) {
                                        level.ingredients = 2;
                                        level.numIngredientsOnScreen = 1;
                                        level.ingredientSpawnDensity = 2;
                                    }});
    // The first ingredient comes after two moves. A second request in the same move gives a plain
    // piece, two more moves bring the next ingredient, and then the total of two is reached, so
    // further moves bring none.
    EXPECT_EQ(run(board, "x/x/xx//x//x"), "././I.//I//.");
}

TEST(Refill, SpecialProducersMakeColouredSpecials) {
    // Spelling out the pair type in the first entry lets the others be bare lists.
    for (auto [mark, special] : {std::pair{"row-producer", Special::RowBlaster},
                                 {"column-producer", Special::ColumnBlaster},
                                 {"wrap-producer", Special::Wrap}}) {
        auto board = boardFrom({mark});
        const GameItemData item = next(board);
        EXPECT_EQ(item.special, special);
        EXPECT_NE(item.color, Colour::None);
    }
}

// The mark "s2" and the index 2 belong together: the spout looks up its rule by that number.
TestBoard spoutWith(const CannonRule& rule) {
    return boardFrom({"s2"}, {.edit = [&](LevelGameData& level) { level.cannonRules[2] = rule; }});
}

// Two names gone through twice make the first four items. After that the weights decide, on the
// same board, since a new one would start the list again.
TEST(Refill, ASingleProducerGoesRoundItsListAndThenDrawsByWeight) {
    auto board = spoutWith({.PRDatas = {{"2_161", 0.25f}, {"2_14", 0.25f}}, .PFData = {{"1_1024", "2_13"}, 2}});
    EXPECT_EQ(run(board, "xxxx"), "@C@C");

    // The first name also takes the half that the weights leave over.
    EXPECT_NEAR(std::ranges::count(run(board, std::string(400, 'x')), 'H'), 300, 40);
}

TEST(Refill, ANameThatMeansNothingGivesAPlainPiece) {
    for (const char* name : {"2_999", "7_2", "2", "", "1_0"}) {
        // The bad name is the whole list for one round, so the first item asked for is the one
        // that has to cope with it.
        auto board = spoutWith({.PFData = {{name}, 1}});
        const GameItemData item = next(board);
        EXPECT_TRUE(item.isNormalAnimal()) << name;
        EXPECT_NE(item.color, Colour::None) << name;
    }
}

}  // namespace
