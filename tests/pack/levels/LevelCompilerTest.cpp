/*
 * Packs small level files and checks what comes out: the compiled level data, the targets of a
 * running simulation, or the text of the first mistake. levelWith() builds the YAML source,
 * compile() packs it and reads the level back from data/levels.json, and LevelConfig and
 * Simulation take that data further where the test is about play. The mistake tests skip compile()
 * and hand the same source to support::mistakeIn(). Their expected line numbers rest on the fixed
 * layout that levelWith() writes, so a change of that layout shifts them all.
 */
#include <gmock/gmock.h>

#include "board/levels/LevelConfig.h"
#include "board/levels/LevelFile.h"
#include "board/levels/drawing/DrawnCell.h"
#include "board/sim/Simulation.h"
#include "support/component/Content.h"
#include "support/engine/EngineTest.h"

namespace {

using testing::ElementsAre;
using testing::StartsWith;

// Put after the keys of a test, so that its own lines can't move the lines on which those keys are
// reported.
constexpr auto kUsual = "moves: 20\nstars: [1, 2, 3]\n";
// Keys with nothing wrong in them, so that a mistake found beside them must come from the board.
constexpr auto kRedGoal = "colours: 6\ngoals: {red: 5}\n";

/// A level whose board starts on line 2 with these rows, filled up with plain pieces. Its other keys start on line 11.
support::SourceFiles levelWith(std::vector<std::string> rows, const std::string& keys,
                               const std::string& usual = kUsual) {
    rows.resize(kBoardSize);
    std::string text = "board: |\n";
    // Each row is a copy, so it can grow here. A row that already has more than nine cells is left
    // too long, which the test of a ten-cell row needs.
    for (std::string row : rows) {
        while (splitMarks(row).size() < kBoardSize) row += row.empty() ? "." : " .";
        text += "  " + row + "\n";
    }
    // The number in the file name is the level's id: 007.yaml must come back as level 7, which
    // compile() checks.
    return {{"levels/007.yaml", text + keys + usual}};
}

class LevelCompiler : public support::EngineTest {
protected:
    // Goes through the packed JSON instead of asking the compiler for its result, so writing and
    // reading the level are both covered. at(0) throws if no level was packed.
    static LevelGameData compile(const support::SourceFiles& files) {
        const support::Content content(files);
        const auto file = LevelFile::read(content.out().read("data/levels.json"));
        EXPECT_EQ(file.levels.at(0).levelId, 7);
        return file.levels.at(0).gameData;
    }
};

// One level with many kinds of goal and supply, compared as the game data holds them. The raw text
// opens with a line break, which does no harm here because no line number is checked.
TEST_F(LevelCompiler, WritesGoalsAndSupplies) {
    const auto level = compile(levelWith({"s2 S a S3 m", "R! d"}, R"(
colours: 6
legend: {a: snow:2 ice}
goals: {snow: all, blue: 30, moss: all, coin: 9, wrap+wrap: 1}
battery: 8
drops:
  - {item: C2, every: 3, count: 2, at-once: 4, total: 10}
  - {item: jar, after: 5}
spouts:
  2: {first: [R-, ball], times: 2, then: {G: 3, "@": 1}}
seeds: [{item: crystal, colour: green, count: 2}, {count: 1}]
settings: {addTime: 7}
)"));
    EXPECT_EQ(level.gameModeName, "Order");
    // Goals keep the order in which they were written. "snow: all" counts cells and not layers: S,
    // a (snow:2 by the legend) and S3 make 3, not 1 + 2 + 3 = 6.
    EXPECT_THAT(level.orderList,
                ElementsAre(Order{"4_1", 3}, Order{"1_5", 30}, Order{"5_7", 0}, Order{"4_2", 9}, Order{"3_4", 1}));
    // "every: 3" and "after: 5" both land in the first field, and the fifth tells them apart: 1
    // for every, 2 for after. Where the jar gives no limits they are 0, and its count is 1.
    EXPECT_THAT(level.dropRules, ElementsAre(DropRule{3, 14, 4, 10, 1, 2}, DropRule{5, 161, 0, 0, 2, 1}));
    // The weights become shares of their sum: G: 3 and "@": 1 give 3/4 and 1/4. The pieces under
    // "first" stand apart, with the 2 of "times" beside them.
    EXPECT_EQ(level.cannonRules.at(2), (CannonRule{{{"1_16", 0.75f}, {"1_1024", 0.25f}}, {{"1_130", "2_33"}, 2}}));
    EXPECT_THAT(level.roosts, ElementsAre("5_4_2", "0_0_1"));
    EXPECT_EQ(std::pair(level.chargeBombEnergy, level.addTime), std::pair(8, 7));
}

// The colours come out in an order of the game's own, not as the list names them, and are the same
// for seeds 1 to 5. One seed alone could give the three by chance.
TEST_F(LevelCompiler, AListOfColoursIsInPlayWithEverySeed) {
    const auto config =
        LevelConfig::create(7, compile(levelWith({"B"}, "colours: [purple, blue, brown]\ngoals: {purple: 5}\n")));
    for (int seed = 1; seed <= 5; ++seed) {
        EXPECT_THAT(Simulation(config, seed).board().colorList,
                    ElementsAre(Colour::Brown, Colour::Blue, Colour::Purple));
    }
}

// The target is taken from a started simulation, so a level that compiles but can't be played
// fails too. What is counted differs by mode: ice adds up layers (i3 and i give 3 + 1 = 4), while
// digging counts jewels (J and J3 give 2).
TEST_F(LevelCompiler, EveryModeGivesALevelWithItsTarget) {
    const struct {
        std::vector<std::string> rows;
        std::string keys;
        Target target;
    } cases[]{
        {{"i3 i"}, "mode: ice\n", {order::kIce, 4}},
        {{"", "e"}, "mode: drop\ningredients: {total: 2, every: 3}\n", {order::kIngredient, 2}},
        {{"", "J J3 D"}, "mode: dig\n", {order::kDigJewel, 2}},
        {{"iA2 i"}, "mode: sea\n", {order::kSeaAnimal, 1}},
        {{"E r> rv", ". . Z", "b>)1 b> b>(1"}, "goals: {explorer: all}\n", {order::kExplorer, 1}},
    };
    // The colours are added here because no case names its own; streaming the keys tells which
    // case failed.
    for (const auto& [rows, keys, target] : cases) {
        Simulation play(LevelConfig::create(7, compile(levelWith(rows, keys + "colours: 5\n"))), 1);
        EXPECT_THAT(play.board().getTargetList(), ElementsAre(target)) << keys;
    }
}

TEST_F(LevelCompiler, ReportsAMistakeOfTheBoardOnItsRow) {
    const std::pair<std::vector<std::string>, std::string> cases[]{
        {{"", ". . . . . . . . . ."}, "3: cell 10: a row has 9 cells"},
        {{"", ". S9"}, "3: cell 2: snow goes from 1 to 5"},
        {{"", "", "T T", "T ."}, "4: cell 1: a rafflesia"},
        {{"[1", "]2"}, "2: cell 1: an entrance"},
        {{"b> bv", ". b<"}, "3: cell 2: the belt is not closed"},
        {{"b> bv b<", "b^ b<"}, "2: cell 3: the belt leads to a cell that another"},
        {{"E r> rv Z"}, "2: cell 3: the road ends"},
        {{"E r> Z", "", "r>"}, "4: cell 1: the explorer never"},
        {{"", "!"}, "3: cell 1: a battery needs a colour"},
        {{"s1"}, "2: cell 1: \"spouts\""},
        {{"g"}, "2: cell 1: gold floor needs"},
    };
    for (const auto& [rows, mistake] : cases) {
        // StartsWith ties the message to its place: a mistake reported first for another line or
        // cell fails, while the rest of the wording may change.
        EXPECT_THAT(support::mistakeIn(levelWith(rows, kRedGoal)), StartsWith("levels/007.yaml:" + mistake));
    }
}

TEST_F(LevelCompiler, ReportsAMistakeOfAKeyOnItsLine) {
    const std::pair<std::string, std::string> cases[]{
        {"colours: 4\ngoals: {red: 5}\n", "12: this colour may not be in play"},
        {"colours: [red, blue, yellow]\n", "11: a piece on the board"},
        {"colours: 6\ngoals: {snow: 2}\n", "12: the board has only 1"},
        {"colours: 6\ngoals: {coin: all}\n", "12: the board has none"},
        {"colours: 6\ndrops: {item: snow, every: 1}\n", "12: \"snow\" cannot be dropped"},
        {"colours: 6\nspouts: {1: {first: wrap}}\n", "12: a spout's piece needs a colour"},
        {"colours: 6\nmode: ice\n", "1: an ice level needs ice"},
        {"colours: 6\nmode: sea\n", "2: cell 3: an animal lies under"},
    };
    for (const auto& [keys, mistake] : cases) {
        // The same row serves every case: its single S is why "snow: 2" asks for too much, and its
        // A1 lies where the sea mode reports cell 3.
        EXPECT_THAT(support::mistakeIn(levelWith({"G S A1"}, keys)), StartsWith("levels/007.yaml:" + mistake));
    }
    EXPECT_THAT(support::mistakeIn(levelWith({}, "stars: [1, 3, 3]\nmoves: 1\n", kRedGoal)),
                StartsWith("levels/007.yaml:11: each star"));
}

}  // namespace
