/*
 * Checks the tables and system variables that EditorDataManager reads from binary files. One group
 * of tests feeds it bytes written by hand, to pin down the format and the answers for bad indexes
 * or broken files. The other writes tables and variables as YAML, lets support::Content compile
 * them and either reads the result through the manager or checks the message for a mistake. The
 * manager is a single shared instance, so a load replaces what an earlier one left.
 */
#include "component/editorData/EditorDataManager.h"

#include "support/component/Content.h"
#include "support/engine/EngineTest.h"

namespace {

using testing::ElementsAre;

// One table "t" with a text, an int32, a pair, an int16 and a field of an unknown kind.
constexpr auto kSchema =
    "00 01  00 01 74  00 05  00 00 00 00  00 01 00 00  00 02 00 00  00 05 00 00  00 09 00 00  00 00 ";
// Both records of twoRecords use these same cells; they differ in their links, of which the first
// has none and the second one.
constexpr auto kCells = "00 05  00 02 68 69  00 01 00 00  00 03 FF FF  FF F9 ";

class EditorData : public support::EngineTest {
protected:
    void load(const std::string& bytes) { data.initGameDataWithFile(folder.write("gamedata.bin", bytes)); }

    support::TempDir folder;
    cc::EditorDataManager& data = cc::EditorDataManager::instance();
    const std::string twoRecords =
        support::fromHex(std::string(kSchema) + "00 02  00 00 " + kCells + "00 01  00 00 00 00 00 07 00 08 " + kCells);
};

TEST_F(EditorData, AnswersCellsByKindAndAnythingElseWithANeutralValue) {
    load(twoRecords);
    EXPECT_EQ(data.getDataCountByType(0), 2);
    EXPECT_EQ(data.getElementCountByType(0), 5);
    EXPECT_EQ(data.getString(0, 1, 0), "hi");
    // Equal texts are stored once, so the two records give references to the same string.
    EXPECT_EQ(&data.getString(0, 0, 0), &data.getString(0, 1, 0));
    EXPECT_EQ(data.getValue<int>(0, 1, 1), 65536);
    EXPECT_THAT(data.getVector<int>(0, 1, 2), ElementsAre(3, -1));
    EXPECT_EQ(data.getValue<int>(0, 1, 3), -7);
    EXPECT_EQ(data.getLinkDataCount(0, 0), 0);
    EXPECT_EQ(data.getLinkDataValue2(0, 1, 0), 8);

    // These are an index below the range, the text, the pair, the unknown kind and an index past
    // the last field. All of them read as 0 when asked for a number.
    for (const int field : {-1, 0, 2, 4, 5}) EXPECT_EQ(data.getValue<int>(0, 0, field), 0) << field;
    EXPECT_EQ(data.getString(0, 0, 1), "");
    EXPECT_EQ(data.getDataCountByType(1), 0);
    // A record that does not exist answers -1, unlike record 0, which exists without links and
    // answers 0.
    EXPECT_EQ(data.getLinkDataCount(0, 2), -1);
    EXPECT_EQ(data.getLinkDataType(0, 1, 1), -1);
}

TEST_F(EditorData, AMalformedFileIsLoggedAndLeavesNoTables) {
    std::vector<std::string> files = {
        support::fromHex(std::string(kSchema) + "FF FF"),
        support::fromHex(std::string(kSchema) + "00 01  00 01  00 00 00 01 00 00 00 00 " +
                         kCells),  // links to no record
        support::fromHex(std::string(kSchema) + "00 01  00 00  00 04  00 00  00 00 00 00  00 00 00 00  00 00"),
    };
    // Adds the good file cut off after each possible length, the empty file included.
    for (std::size_t size = 0; size < twoRecords.size(); ++size) files.push_back(twoRecords.substr(0, size));
    for (const auto& file : files) {
        // Loading good tables first shows that a failed load drops the old ones. The good load
        // must log nothing, because the final check allows one message for each bad file.
        load(twoRecords);
        load(file);
        EXPECT_EQ(data.getDataCountByType(0), 0);
    }
    EXPECT_EQ(problems(), std::vector(files.size(), "LoadFile :" + folder.path("gamedata.bin") + " Failed!"));
}

TEST_F(EditorData, CompiledTablesKeepTheirIdsAndReferences) {
    const support::Content content(
        {{"tables/goods.yaml",
          "{id: 1, columns: {item: int, count: short}, rows: {gems: [1, 50], hammer: [10001, 2]}}"},
         {"tables/shop.yaml", R"(
id: 3
columns: {price: hundredths, modes: texts, gifts: rows, picture: animation}
rows:
  - {price: 4.99, modes: [Classic, Order], gifts: [goods/hammer, goods/gems], links: [goods/hammer]}
)"}});
    data.initGameDataWithFile("gamedata.bin");
    // The ids are 1 and 3; the gap between them counts as an empty table.
    EXPECT_EQ(data.getDataCountByType(2), 0);
    EXPECT_EQ(data.getValue<int>(3, 0, 0), 499);
    EXPECT_EQ(data.getString(3, 0, 1), "Classic;Order");
    // Several texts become one string joined by semicolons. Row references are stored the same way
    // as positions in their table: hammer is row 1 of goods and gems row 0.
    EXPECT_EQ(data.getString(3, 0, 2), "1;0");
    // The picture column is left out of the row, which gives -1 for both numbers.
    EXPECT_THAT(data.getVector<int>(3, 0, 3), ElementsAre(-1, -1));
    // Follows the link by its table and row and reads the first cell of hammer there.
    EXPECT_EQ(data.getValue<int>(data.getLinkDataType(3, 0, 0), data.getLinkDataIndex(3, 0, 0), 0), 10001);
}

TEST_F(EditorData, MistakesInTablesNameTheirLine) {
    // The row under test is the fourth line of the file put together below. Rows written with keys
    // may leave cells out, so the cases without count are faulted for what they do contain.
    const std::pair<std::string, std::string> cases[] = {
        {"[1]", "expected 2 cells, found 1"},
        {"[70000, ~]", "70000 does not fit its field, which holds -32768 to 32767"},
        {"{cuont: 1}", "unknown key \"cuont\""},
        {"{cheer: sounds/yay.mp3}", "unknown sound \"sounds/yay.mp3\""},
        {"{links: [goods/gems]}", "unknown table row \"goods/gems\""},
    };
    for (const auto& [row, message] : cases) {
        EXPECT_EQ(
            support::mistakeIn({{"tables/a.yaml", "id: 0\ncolumns: {count: short, cheer: sound}\nrows:\n- " + row}}),
            "tables/a.yaml:4: " + message);
    }
}

TEST_F(EditorData, OnlyLocalVariablesAreReset) {
    const support::Content content({{"variables.yaml", "{kept: global, reset: local}"}});
    ASSERT_EQ(content.out().read("Scene/questvar.bin"), support::fromHex("00 02  00 01  01 02"));
    data.initSystemVariatesAndQuestVarWithFile("Scene/questvar.bin");
    // 32767 is the largest 16-bit value, so adding 1 wraps to -32768. The global variable must
    // still hold that after the reset, while the local one returns to 0.
    data.setSystemVariateValue(0, 32767);
    data.changeSystemVariateValue(0, 1);
    data.setSystemVariateValue(1, 5);
    data.resetLocalLSystemVariates();
    EXPECT_EQ(data.getSystemVariateValue(0), -32768);
    EXPECT_EQ(data.getSystemVariateValue(1), 0);
    EXPECT_EQ(data.getSystemVariateValue(2), -1);

    data.initSystemVariatesAndQuestVarWithFile(folder.write("bad.bin", support::fromHex("00 01  01 02")));
    // A file that cannot be read leaves no variables behind, and an unknown index answers -1.
    EXPECT_EQ(data.getSystemVariateValue(0), -1);
}

TEST_F(EditorData, AListenerHearsAtTheMomentItChose) {
    using Notify = cc::SystemVariates::Notify;
    data.initSystemVariatesAndQuestVarWithFile(folder.write("vars.bin", support::fromHex("00 01  00 01")));
    std::vector<std::array<int, 3>> heard;
    // Each turn sets a new listener on the same variable. Three entries for three changes show
    // that it replaces the previous one.
    for (const auto when : {Notify::BeforeStore, Notify::AfterStore, Notify::NextTick}) {
        data.setSystemVariateListener(0, when, [&](int from, int to) {
            heard.push_back({from, to, data.getSystemVariateValue(0)});
        });
        data.setSystemVariateValue(0, data.getSystemVariateValue(0) + 1);
    }
    // The third change has been stored but not yet reported; its listener waits for the tick.
    EXPECT_EQ(heard.size(), 2u);
    tick();
    // The last number is the value found during the call: still the old 0 before the store, the
    // new one in the other two cases.
    EXPECT_THAT(heard, ElementsAre(ElementsAre(0, 1, 0), ElementsAre(1, 2, 2), ElementsAre(2, 3, 3)));
}

}  // namespace
