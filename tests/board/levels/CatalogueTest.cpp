/*
 * Reads levels from JSON text into the catalogue, builds configurations from them, and checks what
 * is forgiven, what is rejected and what is kept. LevelMapManager holds the levels as read.
 * LevelDataManager turns one into a LevelConfig when it is first asked for and afterwards returns
 * that same object. Complaints go to the log, which is how the tests tell a silent omission from a
 * rejected level.
 */
#include <gmock/gmock.h>

#include "board/levels/LevelDataManager.h"
#include "board/levels/LevelFile.h"
#include "board/levels/LevelMapManager.h"
#include "board/sim/PlainServices.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// Of two keys with one name the first counts, so `members` may replace the star scores.
std::string entry(int id, const std::string& members = R"("moveLimit": 1)") {
    return R"({"totalLevel": )" + std::to_string(id) + R"(, "gameData": {)" + members +
           R"(, "scoreTargets": [1, 2, 3]}})";
}

class Catalogue : public testing::Test {
protected:
    // Wraps the entries in the array brackets that a level file needs.
    void load(const std::string& entries) { catalogue.initialize("[" + entries + "]", log); }

    const LevelConfig& configOf(const std::string& members) {
        // A new id for each call matters because a configuration that was built once for an id is
        // not built again. The members must form a valid level, since the pointer is dereferenced
        // unchecked.
        const int id = catalogue.levelCount() + 1;
        load(entry(id, members));
        return *configs.getLevelConfigByID(id);
    }

    PlainServices log{0};
    LevelMapManager catalogue;
    // Members are built in the order they are declared, so the catalogue has to come before the
    // manager that is given it.
    LevelDataManager configs{catalogue};
};

TEST_F(Catalogue, ReadsEveryKindOfValueAndWritesItBack) {
    load(entry(7, R"("gameModeName": "Order", "scoreTargets": [100, 200, 300, 400], "hasDropDownUFO": true,
        "tileMap": [["0", "2"], ["6"]], "specialAnimalMap": [[0, 130]], "portals": [[[3, 0], [4, 8]]],
        "dropRules": [{}, {"itemID": 13, "ruleType": 2}], "orderList": [{"k": "1_3", "v": 20}], "roosts": ["1_2"],
        "cannonRules": {"3": {"PRDatas": [{"k": "a", "v": 0.25}], "PFData": {"kList": ["a", "b"], "loop": 2.9}},
                        "12": {}})"));
    const LevelMapMeta* meta = catalogue.getMeta(7);
    ASSERT_NE(meta, nullptr);
    const LevelGameData& data = meta->gameData;
    EXPECT_EQ(std::tuple(meta->starScore1, meta->starScore3, meta->starScore4), std::tuple(100, 300, 400));
    EXPECT_EQ(catalogue.getGameModeType(7), GameModeId::Order);
    EXPECT_EQ(data.tileMap, (TextGrid{{"0", "2"}, {"6"}}));
    // The file writes a cell as column, then row, so [3, 0] is row 0, column 3.
    EXPECT_THAT(data.portals, ElementsAre(CellPair{{.row = 0, .col = 3}, {.row = 8, .col = 4}}));
    EXPECT_THAT(data.dropRules, ElementsAre(DropRule{.dropNum = 1}, DropRule{.itemID = 13, .ruleType = 2}));
    // Rule 12 is empty and is left out, and a loop of 2.9 is cut to 2.
    EXPECT_THAT(data.cannonRules, ElementsAre(std::pair<const int, CannonRule>{3, {{{"a", 0.25f}}, {{"a", "b"}, 2}}}));

    // What is written must read back as equal data, so a field that only one direction handles
    // would show up here.
    const auto again = LevelFile::read(LevelFile::write({meta, 1}));
    ASSERT_EQ(again.levels.size(), 1u);
    EXPECT_EQ(again.levels[0].gameData, data);
}

TEST_F(Catalogue, ForgivesWhatIsMerelyAbsent) {
    // Level 5 has no gameData and is passed over. Level 1 comes twice and the later entry counts.
    // Its tileMap and its flag are of the wrong type and are treated as absent, so they do not
    // cost the level.
    load(R"({"totalLevel": 5}, )" + entry(1, R"("moveLimit": 3)") + "," +
         entry(1, R"("moveLimit": 4, "tileMap": "x", "hasDropDownUFO": 1, "gameModeName": "order")"));
    ASSERT_EQ(catalogue.levelCount(), 1);
    EXPECT_EQ(catalogue.getMeta(1)->gameData,
              (LevelGameData{.gameModeName = "order", .moveLimit = 4, .scoreTargets = {1, 2, 3}}));
    // Mode names are case-sensitive. The name is kept as written but matches no mode.
    EXPECT_EQ(catalogue.getGameModeType(1), GameModeId::None);
    EXPECT_EQ(configs.getLevelConfigByID(5), nullptr);
    EXPECT_THAT(log.messages, IsEmpty());
}

TEST_F(Catalogue, AFileThatIsNoJsonArrayIsEmpty) {
    // One text fails by a trailing comma alone and another is an object without the array around
    // it. The last nests 100,000 brackets, which the reader has to refuse without running out of
    // stack.
    for (const std::string& text : {std::string(), "[" + entry(1) + ",]", entry(1), std::string(100'000, '[')}) {
        catalogue.initialize(text, log);
    }
    EXPECT_EQ(catalogue.levelCount(), 0);
}

TEST_F(Catalogue, RejectsAMalformedLevelByNameAndLoadsTheOthers) {
    const std::string flower = "1645504557321206042154969182557350504982735865633579863348609024";
    // The values break different rules: a fraction for a whole number, 4294967296 as one more than
    // 32 bits hold, two star scores where three are needed, a cell in column 9, a tenth row. One
    // portals value brings a tileMap along, and the message must still name portals.
    const std::pair<std::string, std::string> cases[]{
        {"moveLimit", "1.5"},
        {"randomSeed", "4294967296"},
        {"gameModeName", "7"},
        {"scoreTargets", "[1, 2]"},
        {"orderList", R"([{"k": "1_1"}])"},
        {"dropRules", "[3]"},
        {"cannonRules", R"({"1": {"PRDatas": [{"k": "1_2"}]}})"},
        {"cannonRules", R"({"1": {"PFData": {"kList": ["1_2"], "loop": 1e8}}})"},
        {"portals", "[[[0, 0]]]"},
        {"wormHoles", "[[[0, 0], [9, 0]]]"},
        {"portals", R"([], "tileMap": [["2048"]])"},
        {"tileMap", "[[2]]"},
        {"tileMap", "[[], [], [], [], [], [], [], [], [], []]"},
        {"tileMap", R"([[")" + std::string(120, '9') + R"("]])"},
        {"tileMap", R"([[], [], [], [], [], [], [], [], [")" + flower + R"("]])"},
        {"seaAnimalMap", "[[0, 0, 0, 0, 0, 0, 0, 5]]"},
    };
    for (const auto& [key, value] : cases) {
        log.messages.clear();
        // The bad level stands between two good ones, which shows that reading goes on after it.
        load(entry(1) + "," + entry(2, '"' + key + "\": " + value) + "," + entry(3));
        EXPECT_THAT(log.messages, ElementsAre(HasSubstr("level 2 rejected: \"" + key + '"'))) << value;
        EXPECT_EQ(catalogue.getMeta(2), nullptr);
        EXPECT_EQ(catalogue.levelCount(), 2);
    }
}

TEST_F(Catalogue, AReplacedLevelKeepsAConfigurationThatWasBuiltBefore) {
    load(entry(1) + "," + entry(2));
    // Asking for level 1 builds its configuration before the replacement, while level 2 has none
    // yet. That is why the old limit of 1 stays for the first and the second gets 9.
    const LevelConfig* played = configs.getLevelConfigByID(1);
    for (int id : {1, 2}) EXPECT_TRUE(catalogue.replaceLevel("3", entry(id, R"("moveLimit": 9)"), log));
    EXPECT_FALSE(catalogue.replaceLevel("4", entry(2, R"("moveLimit": "many")"), log));

    EXPECT_EQ(configs.getLevelConfigByID(1), played);
    EXPECT_EQ(played->moveLimit, 1);
    EXPECT_EQ(configs.getLevelConfigByID(2)->moveLimit, 9);
    // The failed replacement changed neither the data nor the version.
    EXPECT_EQ(catalogue.getLevelVer(2), "3");
}

TEST_F(Catalogue, AConfigurationTakesOnlyTheSettingsOfItsMode) {
    // The text is the same for every mode, so a difference between results comes from the mode.
    // The lambda returns a copy, which does not depend on the catalogue.
    const auto inMode = [this](const std::string& mode) {
        return configOf(R"("orderList": [{"k": "1_3", "v": 20}, {"k": "4_3", "v": 5}], "ingredients": 12,
            "digTileMap": [["2"]], "addTime": -3, "gameModeName": ")" +
                        mode + '"');
    };
    EXPECT_THAT(inMode("Order").getTargetList(), ElementsAre("1_3", "4_3"));
    EXPECT_THAT(inMode("Boss").getTargetList(), IsEmpty());
    EXPECT_THAT(inMode("seaOrder").getTargetList(), ElementsAre("6_0"));
    EXPECT_EQ(inMode("DigMove").digTileGrid.size(), 1u);

    const LevelConfig drop = inMode("Dropdown");
    EXPECT_EQ(std::tuple(drop.ingredients, drop.ingredientSpawnDensity), std::tuple(12, 0));
    const LevelConfig ice = inMode("Lightup");
    // This mode ignores the 12 ingredients of the level, and an addTime of -3 comes out as 5.
    EXPECT_EQ(std::tuple(ice.ingredients, ice.ingredientSpawnDensity, ice.addTime), std::tuple(0, 15, 5));
    EXPECT_TRUE(ice.orderList.empty() && ice.digTileGrid.empty());
    EXPECT_THAT(ice.getTargetList(), ElementsAre("4_10"));
}

TEST_F(Catalogue, RoostsAreTwoOrThreeNumbers) {
    // A 10000 is read as 0 and an empty part is skipped, so 3__10000_1_9 becomes 3, 0, 1 and the
    // fourth number is dropped. Two numbers are the first and the last, with 0 between them, and a
    // single number gives no roost.
    EXPECT_THAT(configOf(R"("roosts": ["10000_2_4", "3__10000_1_9", "5_2", "7"])").roosts,
                ElementsAre(Roost{0, 2, 4}, Roost{3, 0, 1}, Roost{5, 0, 2}));
}

}  // namespace
