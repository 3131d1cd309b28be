/*
 * Checks the history of launches, purchases, props and failures that is kept in LDA.json.
 * UserTagManager reads the file at a start, adds the launch and writes it again, so most tests put
 * a file in place, start the game and compare the text that is there afterwards. A file with
 * broken content is set aside and replaced, whereas one that can't be opened or isn't a plain file
 * is left untouched. In that second case purchases are held back until a later start finds the
 * file usable.
 */
#include <sys/stat.h>

#include <filesystem>

#include "common/Time.h"
#include "player/segmentation/UserTagManager.h"
#include "support/files/OddFiles.h"
#include "support/files/OrdinaryUser.h"
#include "support/player/PlayerTest.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;

// history() asks for the instance at each use, as a restart in the middle of a test may replace
// it. file() gives the bytes on disk, not what the manager holds in memory.
class History : public support::PlayerTest {
protected:
    static UserTagManager& history() { return UserTagManager::instance(); }
    std::string file() const { return home().read("LDA.json"); }
};

// Passing the level with no failure before it records a 0, and the failure after it belongs to the
// next level, so it shows in topLevelFailCount and not in the list.
TEST_F(History, IsKeptOverARestart) {
    launch();
    history().addPayCash(PayType::PiggyBank, 2.5f);
    history().useProp(PropId::Hammer);
    history().passTopLevel();
    history().failTopLevel();
    restartAfter(5);
    EXPECT_EQ(
        file(),
        R"({"launchRecord":[1742040000,1742040005],"payRecord":[{"payId":8,"payTime":1742040000,"cash":2.5}],)"
        R"("topLevelFailRecord":[0],"usePropRecord":[{"time":1742040000,"propId":10004}],"topLevelFailCount":1})");
}

TEST_F(History, ForgetsOldLaunchesAndAllButTheLastSixLevels) {
    launch();
    // Level n is failed n times, which would record 0 to 6; the 0 is the oldest and drops out. The
    // numbers also show that passing sets the count back, or they would be running sums.
    for (int level = 0; level < 7; ++level) {
        for (int fail = 0; fail < level; ++fail) history().failTopLevel();
        history().passTopLevel();
    }
    EXPECT_THAT(file(), HasSubstr("[1,2,3,4,5,6]"));

    // A launch exactly 30 days old is still kept. One second more and it is forgotten.
    restartAfter(30 * kSecondsPerDay);
    EXPECT_THAT(file(), HasSubstr("[1742040000,1744632000]"));
    restartAfter(1);
    EXPECT_THAT(file(), HasSubstr("[1744632000,1744632001]"));
}

// Wrong values inside a list don't make the file unreadable: the bare 3 becomes an entry of zeros,
// and the second entry keeps its cash of 4. A list that is itself of another type is a different
// case, tested below.
TEST_F(History, ValuesOfTheWrongTypeCountAsZero) {
    home().write("LDA.json", R"({"launchRecord":["x"],"payRecord":[3,{"payId":"x","cash":4}],"topLevelFailCount":2})");
    launch();
    EXPECT_THAT(file(), HasSubstr(R"([{"payId":0,"payTime":0,"cash":0.0},{"payId":0,"payTime":0,"cash":4.0}])"));
    EXPECT_THAT(file(), HasSubstr(R"("topLevelFailCount":2)"));
}

// This is the largest 32-bit int. Adding one would overflow, so the count stays where it is.
TEST_F(History, TheCountOfFailuresStopsAtTheLargestNumber) {
    home().write("LDA.json", R"({"topLevelFailCount":2147483647})");
    launch();
    UserTagManager::instance().failTopLevel();
    EXPECT_THAT(file(), HasSubstr(R"("topLevelFailCount":2147483647)"));
}

TEST_F(History, ADamagedFileIsLoggedAndStartedAgain) {
    home().write("LDA.json", R"({"launchRecord":[17420)");
    launch();
    EXPECT_THAT(problems(), SizeIs(1));
    EXPECT_THAT(file(), HasSubstr(R"({"launchRecord":[1742040000],)"));
}

// The cases depend on their order, because each copy takes the next free name: none, then -2 up to
// -7. An empty file holds nothing worth a copy, so it is logged and replaced without one.
TEST_F(History, AFileThatIsNotAHistoryIsKeptAsideNumberedAndStartedAgain) {
    struct Case {
        const char* what;
        std::string bytes;
        const char* keptAs;
    };
    // Each keeps its copy beside those before it.
    const Case cases[] = {
        {"cut short", R"({"launchRecord":[17420)", "LDA.json.unreadable"},
        {"not JSON", "\x89PNG\r\n", "LDA.json.unreadable-2"},
        {"JSON of another shape", R"({"levels":[3,4]})", "LDA.json.unreadable-3"},
        {"not an object", "[1742000000]", "LDA.json.unreadable-4"},
        {"its members of other types", R"({"launchRecord":"oops","payRecord":5})", "LDA.json.unreadable-5"},
        {"a list of another type beside sound ones",
         R"({"launchRecord":[1742000000],"payRecord":"oops","topLevelFailCount":2})", "LDA.json.unreadable-6"},
        {"a count of another type", R"({"launchRecord":[1742000000],"topLevelFailCount":[2]})",
         "LDA.json.unreadable-7"},
        {"empty", "", nullptr},
    };
    launch();
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        home().write("LDA.json", test.bytes);
        const std::size_t problemsBefore = problems().size();
        restartAfter(1);

        // An ASSERT, since problems().back() below is only about this case if exactly one problem
        // was added.
        ASSERT_EQ(problems().size(), problemsBefore + 1);
        EXPECT_THAT(problems().back(), HasSubstr(test.keptAs ? test.keptAs : "LDA.json is empty"));
        if (test.keptAs) {
            EXPECT_EQ(home().read(test.keptAs), test.bytes);
        }
        // The new history holds this start alone; nothing is taken over from the file, not even
        // its sound parts such as the launch at 1742000000.
        EXPECT_THAT(file(), HasSubstr(R"({"launchRecord":[)" + std::to_string(unixNow()) + "],"));
    }
    EXPECT_FALSE(home().has("LDA.json.unreadable-8"));
}

TEST_F(History, AFileThatCantBeReadIsLeftAloneAndThePurchasesWaitForIt) {
    const std::string kept =
        R"({"launchRecord":[1742000000],"payRecord":[{"payId":8,"payTime":1742000000,"cash":2.5}]})";
    const std::string path = home().write("LDA.json", kept);
    // The mode 0 wouldn't stop a root user from reading, so the start below runs as an ordinary
    // one, who has to own the home first.
    ASSERT_TRUE(support::OrdinaryUserFiles::handOver(home().path()));
    ::chmod(path.c_str(), 0);
    // Loaded before the change of user, as the tables come from the build's content and not from
    // the home.
    loadTables();
    {
        // Reads only the home that it was given: the build's content may lie where only its owner may go.
        const support::OrdinaryUserFiles player;
        loadPlayer();
        history().addPayCash(PayType::PiggyBank, 0.99f);
        history().passTopLevel();
        tick();
    }
    // The scope has ended by now, which matters for the next check: the file still has mode 0, and
    // the ordinary user couldn't read it.
    EXPECT_THAT(problems(), ElementsAre(HasSubstr("cannot read LDA.json: Permission denied")));
    EXPECT_EQ(file(), kept);
    EXPECT_FALSE(home().has("LDA.json.unreadable"));

    ::chmod(path.c_str(), 0644);
    // With the file readable again, the purchase made at 1742040000 joins the older one. The
    // launch of that second is missing from the list, so it is the purchase that waits and not
    // everything from that run.
    restartAfter(5);
    EXPECT_THAT(file(), HasSubstr(R"({"launchRecord":[1742000000,1742040005],"payRecord":[)"
                                  R"({"payId":8,"payTime":1742000000,"cash":2.5},{"payId":8,"payTime":1742040000,)"));
}

// The link, where an odd file is one, points outside the home at a real history. It must be
// neither read as ours nor written through, so both the type at the name and the bytes of the
// target are compared.
TEST_F(History, AnythingButAFileAtItsNameIsLeftAsItIsAndThePurchasesWaitForAFile) {
    const std::string anotherHistory = R"({"launchRecord":[1742000000]})";
    const support::TempDir elsewhere;
    const std::string target = elsewhere.write("history.json", anotherHistory);
    const std::string path = home().path("LDA.json");
    launch();
    for (const support::OddFile& odd : support::oddFiles()) {
        SCOPED_TRACE(odd.name);
        // Takes away what the start before wrote, to make room for the next odd file.
        std::filesystem::remove(path);
        odd.make(path, target);
        // symlink_status() doesn't follow a link, so a link replaced by a plain file would show as
        // a change.
        const auto type = std::filesystem::symlink_status(path).type();
        const std::size_t problemsBefore = problems().size();
        restartAfter(1);
        history().addPayCash(PayType::PiggyBank, 0.99f);
        tick();

        ASSERT_EQ(problems().size(), problemsBefore + 1);
        EXPECT_THAT(problems().back(), HasSubstr("cannot read LDA.json: it is " + std::string(odd.what)));
        EXPECT_EQ(std::filesystem::symlink_status(path).type(), type);
        EXPECT_EQ(elsewhere.read("history.json"), anotherHistory);

        // The player takes it away.
        std::filesystem::remove(path);
        // With the name free again, a start writes a new history, and the purchase from the run
        // before is in it.
        restartAfter(1);
        EXPECT_THAT(file(), HasSubstr(R"("payRecord":[{"payId":8,)"));
    }
}

}  // namespace
