#include "common/Time.h"
#include "player/segmentation/UserTagManager.h"
#include "support/player/PlayerTest.h"

namespace {

using testing::HasSubstr;
using testing::SizeIs;

class History : public support::PlayerTest {
protected:
    static UserTagManager& history() { return UserTagManager::instance(); }
    std::string file() const { return home().read("LDA.json"); }
};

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
    for (int level = 0; level < 7; ++level) {
        for (int fail = 0; fail < level; ++fail) history().failTopLevel();
        history().passTopLevel();
    }
    EXPECT_THAT(file(), HasSubstr("[1,2,3,4,5,6]"));

    restartAfter(30 * kSecondsPerDay);
    EXPECT_THAT(file(), HasSubstr("[1742040000,1744632000]"));
    restartAfter(1);
    EXPECT_THAT(file(), HasSubstr("[1744632000,1744632001]"));
}

TEST_F(History, ValuesOfTheWrongTypeCountAsZero) {
    home().write("LDA.json", R"({"launchRecord":7,"payRecord":[3,{"payId":"x","cash":4}],"topLevelFailCount":2})");
    launch();
    EXPECT_THAT(file(), HasSubstr(R"([{"payId":0,"payTime":0,"cash":0.0},{"payId":0,"payTime":0,"cash":4.0}])"));
    EXPECT_THAT(file(), HasSubstr(R"("topLevelFailCount":2)"));
}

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

}  // namespace
