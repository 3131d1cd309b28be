/*
 * Runs the simulator's command line inside the test process and checks its exit status, its output
 * and its log. One helper builds the argument list and captures both streams, so each test only
 * gives options and compares the text that comes back.
 */
#include "sim/Sim.h"

#include <gmock/gmock.h>

#include <sstream>

#include "support/files/Paths.h"

namespace {

using testing::HasSubstr;

struct Answer {
    int status;
    std::string out;
    std::string log;
};

// The level file's path stays in a local until `run` has returned, because the argument list holds
// only a pointer into it.
Answer simulate(std::vector<const char*> arguments, const std::string& levels = "tests/board/sim/five_modes.json") {
    const std::string path = support::sourcePath(levels);
    arguments.insert(arguments.begin(), {"thistledown-sim", "--levels", path.c_str()});
    std::ostringstream out;
    std::ostringstream log;
    const int status = sim::run(static_cast<int>(arguments.size()), arguments.data(), out, log);
    return {status, out.str(), log.str()};
}

TEST(Sim, PrintsTheBoardAfterItsSwaps) {
    const Answer answer = simulate({"--level", "1", "--seed", "1", "--swap", "0,0,0,1", "--swap", "1,2,0,2"});
    EXPECT_EQ(answer.status, 0);
    EXPECT_EQ(answer.out, R"({"outcome":"playing","score":30,"moves":24,"frames":55,)"
                          R"("colours":["615565115","365242623","414134554","336616145","622164344","342656354",)"
                          R"("426425563","115535534","345314434"],"specials":[],)"
                          R"("targets":[{"kind":1,"subtype":1,"left":20},{"kind":1,"subtype":5,"left":20}]})"
                          "\n");
}

TEST(Sim, SumsUpManyRuns) {
    // The last dot of the pattern stands for the newline that ends the output, since the whole
    // text has to match.
    EXPECT_THAT(simulate({"--level", "3", "--bot", "--runs", "3"}).out,
                testing::MatchesRegex(R"(\{"runs":3,"won":3,"hung":0,"frames":[0-9]+,"seconds":[0-9.]+\}.)"));
}

// Each case pairs an answer with a text its log must hold, so the complaint has to name the
// culprit. In "8,8,8,9" the 9 lies outside a board of nine by nine counted from 0.
TEST(Sim, AnswersBadInputWithOneLine) {
    const std::pair<Answer, std::string> cases[] = {
        {simulate({}), "--level"},
        {simulate({"--level", "9"}), "no level 9"},
        {simulate({"--level", "1"}, "nowhere.json"), "cannot read"},
        {simulate({"--level", "1", "--swap", "1,2,3"}), "1,2,3"},
        {simulate({"--level", "1", "--swap", "8,8,8,9"}), "8,8,8,9"},
        {simulate({"--level", "1", "--bot", "--runs", "0"}), "--runs"},
    };
    for (const auto& [answer, culprit] : cases) {
        EXPECT_NE(answer.status, 0);
        EXPECT_EQ(answer.out, "");
        EXPECT_THAT(answer.log, HasSubstr(culprit));
        EXPECT_EQ(std::ranges::count(answer.log, '\n'), 1) << answer.log;
    }
}

}  // namespace
