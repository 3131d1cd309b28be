/*
 * Drives a WarningThrottle with a clock that moves only when a test moves it, and gathers what
 * reaches the log through a sink, so minutes of warnings pass at once. The throttle is keyed by a
 * cause text: the first message of a cause is written, later ones within the interval are only
 * counted, and the next line written for that cause tells the count.
 */
#include <gmock/gmock.h>

#include <chrono>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "server/WarningThrottle.h"

namespace {

using namespace std::chrono_literals;
using engine::LogLevel;
using server::WarningThrottle;
using testing::ElementsAre;
using testing::Pair;

constexpr std::string_view kMissingFile = "a file that can't be opened";
constexpr std::string_view kBrokenList = "a list that is not JSON";

class ServerWarningThrottle : public testing::Test {
protected:
    ServerWarningThrottle() {
        engine::setLogSink([this](LogLevel level, std::string_view line) { lines.emplace_back(level, line); });
    }
    // The sink holds this fixture's address, so it has to be taken away before the fixture is
    // gone.
    ~ServerWarningThrottle() override { engine::setLogSink({}); }

    std::chrono::steady_clock::time_point now;
    WarningThrottle throttle{[this] { return now; }};
    std::vector<std::pair<LogLevel, std::string>> lines;
};

TEST_F(ServerWarningThrottle, WritesTheFirstOfACauseAndCountsTheRestUntilAMinuteHasPassed) {
    throttle.warn(kMissingFile, "{}: gone", "a.png");
    for (int repeat = 0; repeat < 3; ++repeat) {
        now += 19s;
        throttle.warn(kMissingFile, "{}: gone", "b.png");
    }
    // Comes 57 s in, while the missing file is still held back, and is written at once because
    // causes are throttled apart.
    throttle.error(kBrokenList, "packs.json: {}", "not JSON");
    // The clock stands at 60 s here, so c.png is written and tells the three b.png lines. d.png
    // comes at the same moment and is counted, so no fourth line appears.
    now += 3s;
    throttle.warn(kMissingFile, "{}: gone", "c.png");
    throttle.warn(kMissingFile, "{}: gone", "d.png");

    EXPECT_THAT(lines,
                ElementsAre(Pair(LogLevel::Warning, "a.png: gone"), Pair(LogLevel::Error, "packs.json: not JSON"),
                            Pair(LogLevel::Warning,
                                 "c.png: gone (and 3 more like it in the last 60 s, counted and not written)")));
}

TEST_F(ServerWarningThrottle, AFloodOfManyCausesWritesALineACauseAMinuteAndCountsEveryWarning) {
    constexpr auto kFlood = 10min;
    constexpr auto kBetweenWarnings = 10ms;
    const std::string_view causes[] = {kMissingFile, kBrokenList};
    std::map<std::string_view, int> sent;
    for (const auto end = now + kFlood; now < end; now += kBetweenWarnings) {
        for (const std::string_view cause : causes) {
            throttle.warn(cause, "{}", cause);
            ++sent[cause];
        }
    }

    const std::regex counted(R"(\(and (\d+) more like it)");
    std::map<std::string_view, int> linesOf;
    std::map<std::string_view, int> toldOf;
    for (const auto& [level, line] : lines) {
        for (const std::string_view cause : causes) {
            if (!line.starts_with(cause)) continue;
            std::smatch count;
            ++linesOf[cause];
            // A line stands for itself and for the number it tells: "(and 3 more like it" adds 4,
            // a line without it adds 1.
            toldOf[cause] += 1 + (std::regex_search(line, count, counted) ? std::stoi(count[1]) : 0);
        }
    }
    const int mostLines = static_cast<int>(kFlood / WarningThrottle::kBetweenLines) + 1;
    for (const std::string_view cause : causes) {
        SCOPED_TRACE(cause);
        EXPECT_LE(linesOf[cause], mostLines);
        EXPECT_GT(linesOf[cause], 1);
        // The last minute's are counted, and told with the next of the cause.
        throttle.warn(cause, "{}", cause);
        const std::string& last = lines.back().second;
        std::smatch count;
        ASSERT_TRUE(std::regex_search(last, count, counted)) << last;
        // Only the number in the last line is added, as the warning that brought it out is not in
        // `sent`.
        EXPECT_EQ(toldOf[cause] + std::stoi(count[1]), sent[cause]);
    }
}

}  // namespace
