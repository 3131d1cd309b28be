#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>

#include "engine/render/Image.h"
#include "support/engine/VirtualDisplay.h"
#include "support/files/Paths.h"
#include "support/files/TempDir.h"

namespace {

using testing::HasSubstr;

long countOf(std::string_view text, std::string_view part) {
    long count = 0;
    for (auto at = text.find(part); at != std::string_view::npos; at = text.find(part, at + part.size())) ++count;
    return count;
}

/// Runs the built programs as a script would.
class Programs : public testing::Test {
protected:
    struct Result {
        int status = 0;
        std::string out;
        std::string log;
    };

    /// In the test's folder, with the programs on the path and the saves kept there too.
    Result shell(const std::string& command) const {
        folder.write("script", command);
        const auto line = fmt::format("cd '{}' && PATH='{}':$PATH XDG_DATA_HOME=$PWD bash script >out 2>log",
                                      folder.path(), support::buildPath("bin"));
        const int status = std::system(line.c_str());
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, folder.read("out"), folder.read("log")};
    }

    Result drive(const std::string& options, const std::string& commands) const {
        folder.write("commands", commands);
        return shell("thistledown-drive " + options + " <commands");
    }

    support::TempDir folder;
};

TEST_F(Programs, TheDriverAnswersEachCommandWithOneLine) {
    const Result result = drive("--set UserDefault_Energy=3 --set note=a=b --size 360x640",
                                "until cover\nopen game_teach\nforms\nget UserDefault_Energy\nget note\nget nothing\n"
                                "until game_teach\nshot a picture.png\ntap game_teach bt1\nwait 30\nforms\n");
    EXPECT_EQ(result.status, 0) << result.log;
    EXPECT_EQ(result.out, R"({}
{}
{"forms":["cover","game_teach"]}
{"value":"3"}
{"value":"a=b"}
{"value":null}
{}
{}
{}
{}
{"forms":["cover"]}
)");
    EXPECT_EQ(engine::Image::measure(folder.read("a picture.png")), (engine::PixelSize{360, 640}));
    EXPECT_TRUE(folder.has("thistledown/saved.db"));
}

TEST_F(Programs, AScriptMovesTheClockAndSpeaksForTheHost) {
    const Result result = drive("--now 1000000 --set UserDefault_Energy=1 --set UserDefault_UpdateTime=1000000",
                                "play 1\nready\nopen life_shop\nclock 3600\nwait 5\ntext life_shop tb2\n"
                                "host rr 1 0\nget UserDefault_Energy\nhost pr 104 1\nhost pr 105 0\n"
                                "get UserDefault_PrimaryCurrency\n");
    EXPECT_EQ(result.status, 0) << result.log;
    EXPECT_THAT(result.out, testing::ContainsRegex(R"("3".*"4".*"9")"));
}

TEST_F(Programs, BadInputEndsTheRunWithOneLine) {
    const struct {
        const char* command;
        const char* complaint;
    } cases[] = {
        {"thistledown --size 12", "expected WxH"},
        {"thistledown --content nowhere", "content is not there"},
        {"thistledown --content ''", "--content: expected a folder, not an empty name"},
        {"thistledown --home ''", "--home: expected a folder, not an empty name"},
        {"thistledown-drive --home '' </dev/null", "--home: expected a folder"},
        {"ln -s nowhere home && thistledown --home home/saves", "home is a link to nowhere, which is not there"},
        {"thistledown --server ftp://example", "http or https"},
        {"env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER thistledown",
         "apt-get install xvfb, then xvfb-run -a ./run"},
        {"SDL_VIDEODRIVER=offscreen __EGL_VENDOR_LIBRARY_FILENAMES=/absent.json thistledown", "OpenGL ES 2"},
        {"thistledown-drive --set lives", "KEY=VALUE"},
        {"echo dance | thistledown-drive", "no such command"},
        {"echo wait soon | thistledown-drive", "not a number"},
        {"echo touch 1 | thistledown-drive", "too few"},
        {"echo back now | thistledown-drive", "too many"},
        {"echo open nothing | thistledown-drive", "no form"},
        {"echo tap map bt1 | thistledown-drive", "not open"},
        {"echo play 9999 | thistledown-drive", "can't be played"},
        {"echo until win | thistledown-drive", "gave up"},
    };
    for (const auto& [command, complaint] : cases) {
        const Result result = shell(command);
        EXPECT_EQ(result.status, EXIT_FAILURE) << command;
        EXPECT_THAT(result.log, HasSubstr(complaint)) << command;
        EXPECT_EQ(std::ranges::count(result.log, '\n'), 1) << result.log;
    }
}

TEST_F(Programs, TheGameOpensAWindowAndEndsCleanlyWhenTold) {
    const support::VirtualDisplay display;
    const Result result = shell(R"(
        SDL_AUDIODRIVER=dummy thistledown --size 300x500 &
        timeout 120 xdotool search --sync --name Thistledown getwindowgeometry
        kill $!
        wait $!)");
    EXPECT_EQ(result.status, 0) << result.log;
    EXPECT_THAT(result.out, HasSubstr("300x500"));
}

TEST_F(Programs, ClosingTheWindowWhileProgressCantBeSavedAsksFirst) {
    const support::VirtualDisplay display;
    const Result result = shell(R"(
        window() { timeout 20 xdotool search --sync --name Thistledown "$@"; }
        answer() { window windowfocus --sync %1 key --window 0 "$1"; }
        # A write past the limit then fails as on a full disk, and does not end the game. A pipe has no such limit.
        trap '' XFSZ
        SDL_AUDIODRIVER=dummy thistledown --size 360x640 2> >(cat >&2) &
        game=$!
        timeout 120 xdotool search --sync --name Thistledown >/dev/null
        prlimit --pid $game --fsize=0
        # The title's Play, until the notice says that the game can't be saved.
        for try in $(seq 60); do
            grep -q "cannot save the game" log && break
            window mousemove --window %1 180 510 click 1
            sleep 1
        done
        kill -TERM $game; sleep 2; kill -0 $game && echo asked
        answer Escape; sleep 2; kill -0 $game && echo stayed
        kill -TERM $game; sleep 2; answer Return
        wait $game)");
    EXPECT_EQ(result.status, 0) << result.log;
    EXPECT_EQ(result.out, "asked\nstayed\n") << result.log;
    EXPECT_EQ(countOf(result.log, "host: quit"), 2) << "the back key's question, once for each close";
}

}  // namespace
