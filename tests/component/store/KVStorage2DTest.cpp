/*
 * Drives a KVStorage2D against a real database in a temporary home folder, then reads its table
 * back with plain SQL. Changes made by set and remove wait in memory until save or the destructor
 * writes them, while import reaches the table at once. The tests therefore compare rows() before
 * and after a save.
 */
#include "component/store/KVStorage2D.h"

#include "component/store/SQLite.h"
#include "engine/io/FileSystem.h"
#include "support/engine/EngineTest.h"
#include "support/files/FullDisk.h"
#include "support/files/TempDir.h"

namespace cc {
namespace {

using testing::ElementsAre;

struct KVStorage2DTest : support::EngineTest {
    KVStorage2DTest() { engine::FileSystem::instance().setHome(home.path()); }

    static SQLite& database() { return *SQLInstance::instance().connection(); }
    /// What the table "t" holds, as "key0 key1 value".
    static std::vector<std::string> rows() {
        std::vector<std::string> found;
        database().query("SELECT key0 || ' ' || key1 || ' ' || value FROM t WHERE typeof(key0) = 'blob' ORDER BY 1", {},
                         [&](const SQLite::Row& row) { found.emplace_back(row.text(0)); });
        return found;
    }

    support::TempDir home;
};

TEST_F(KVStorage2DTest, WritesItsChangesWhenDestroyedAndLoadsThemAgain) {
    {
        KVStorage2D store("t");
        store.set(1, 1, "text");
        store.set(1, 2, -5);
        store.set(4'000'000'000, 1, 0.25f);
        store.set(4'000'000'000, 2, true);
        // The set calls are still only in memory; the closing brace below runs the destructor,
        // which writes them.
        EXPECT_TRUE(rows().empty());
    }
    EXPECT_THAT(rows(), ElementsAre("1 1 text", "1 2 -5", "4000000000 1 0.25", "4000000000 2 1"));
    EXPECT_TRUE(home.has("lunGame.db"));

    const KVStorage2D store("t");
    int whole = 0;
    float fraction = 0;
    bool flag = false;
    EXPECT_TRUE(store.get(1, 2, whole) && store.get(4'000'000'000, 1, fraction) && store.get(4'000'000'000, 2, flag));
    EXPECT_EQ(std::tuple(whole, fraction, flag), std::tuple(-5, 0.25f, true));
    // The pair exists but holds text, so reading it as an int reports failure.
    EXPECT_FALSE(store.get(1, 1, whole));
    EXPECT_EQ(std::distance(store.begin(1), store.end(1)), 2);
    EXPECT_EQ(store.begin(7), store.end(7));
}

TEST_F(KVStorage2DTest, TheLastChangeToAPairIsTheOneSaved) {
    KVStorage2D store("t");
    for (const unsigned key0 : {1, 2, 3}) store.import(key0, 1, "old");
    store.set(1, 1, "new");
    store.remove(1, 1);
    store.remove(2);
    store.set(3, 1, "superseded");
    // The import also cancels the pending "superseded"; otherwise the save below would write that
    // over it.
    store.import(3, 1, "imported");
    store.save();
    EXPECT_THAT(rows(), ElementsAre("3 1 imported"));

    store.removeAll();
    store.save();
    EXPECT_TRUE(rows().empty());
}

TEST_F(KVStorage2DTest, ResetForgetsTheMemoryAndTableClearTheTable) {
    KVStorage2D store("t");
    store.import(1, 1, "kept");
    store.set(1, 2, "forgotten");
    // Drops the loaded pairs and the unsaved (1, 2), but leaves the table alone, so "kept"
    // survives there.
    store.reset();
    store.save();
    std::string value;
    EXPECT_FALSE(store.get(1, 1, value));
    EXPECT_THAT(rows(), ElementsAre("1 1 kept"));

    store.tableClear();
    EXPECT_TRUE(rows().empty());
}

TEST_F(KVStorage2DTest, AFailedSaveKeepsItsChangesForTheNext) {
    KVStorage2D store("t");
    store.set(1, 1, "a");
    // The FullDisk temporary lives to the end of the full expression, so it covers this save and
    // is gone before the next.
    EXPECT_FALSE((support::FullDisk(), store.save()));
    EXPECT_TRUE(store.save());
    EXPECT_THAT(rows(), ElementsAre("1 1 a"));
}

TEST_F(KVStorage2DTest, ATableNameIsNeverSql) {
    // The quote would end a quoted identifier early unless it is escaped, and the rest would then
    // run as SQL.
    const std::string name = "x\"(a); DROP TABLE t; --";
    KVStorage2D(name).set(1, 1, "a");
    EXPECT_TRUE(database().tableExist(name));
    EXPECT_TRUE(problems().empty());
}

}  // namespace
}  // namespace cc
