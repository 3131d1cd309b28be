#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>

#include "engine/render/Image.h"
#include "host/KivoSDK.h"
#include "support/engine/VirtualDisplay.h"
#include "support/engine/WindowManager.h"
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
        // A refused start shows its line in a window too, where a player could see one.
        {"SDL_VIDEODRIVER=offscreen thistledown --content nowhere", "content is not there"},
        {"thistledown --content ''", "--content: expected a folder, not an empty name"},
        {"thistledown --home ''", "--home: expected a folder, not an empty name"},
        {"thistledown-drive --home '' </dev/null", "--home: expected a folder"},
        {"ln -s nowhere home && SDL_VIDEODRIVER=offscreen thistledown --home home/saves",
         "home is a link to nowhere, which is not there"},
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

TEST_F(Programs, ARefusedStartSaysWhyInTheGamesWindowUntilReturnEndsIt) {
    const support::VirtualDisplay display;
    const Result result = shell(R"(
        mkdir thistledown && mkfifo thistledown/saved.db-journal
        SDL_AUDIODRIVER=dummy thistledown --size 360x640 & game=$!
        timeout 120 xdotool search --sync --onlyvisible --name Thistledown >/dev/null && echo "a window"
        xdotool search --name Thistledown windowfocus --sync %1 key --window 0 Return
        for tenth in $(seq 100); do kill -0 $game 2>/dev/null || break; sleep 0.1; done
        kill -KILL $game 2>/dev/null && echo "it runs on"
        wait $game
        echo "ended with $?")");
    EXPECT_EQ(result.out, "a window\nended with 1\n") << result.log;
    EXPECT_EQ(countOf(result.log, "saved.db-journal: it is a FIFO"), 1) << result.log;
}

/// The game in a window of the virtual display, in the background across the test's scripts, with saves that fail
/// from its first tap on Play: a limit of no bytes on the size of its files. Its log is in the file "game".
class GameWhoseSavesFail : public Programs {
protected:
    /// `prepare` runs in a home that no start has made, `options` go to the game, and `beforePlay` runs once its
    /// window is there.
    void start(const std::string& prepare = {}, const std::string& options = {},
               const std::string& beforePlay = {}) const {
        const Result started = shell(fmt::format(R"(
            rm -rf thistledown pid status game
            {}
            # A pipe has no limit on its size, so the log goes through one. A job in the background would ignore
            # SIGINT, as a terminal's Ctrl-C is not for it.
            (SDL_AUDIODRIVER=dummy env --default-signal=INT thistledown --size 360x640 {} 2> >(cat >game) &
             echo $! >pid; wait $!; ended=$?; wait; echo $ended >status) &
            until [ -s pid ]; do sleep 0.1; done
            timeout 120 xdotool search --sync --name Thistledown >/dev/null
            {}
            # Only the soft limit, which a later step may lift.
            prlimit --pid $(cat pid) --fsize=0:unlimited
            # The title's Play, until the notice says that the game can't be saved. It is 510 of 640 down, in a
            # window that a display too small for it shrinks in a while.
            for try in $(seq 60); do
                grep -q "cannot save the game" game && exit 0
                eval $(xdotool search --name Thistledown getwindowgeometry --shell %1)
                xdotool search --name Thistledown mousemove --window %1 $((WIDTH / 2)) $((HEIGHT * 510 / 640)) click 1
                sleep 1
            done
            exit 1)",
                                                 prepare, options, beforePlay));
        ASSERT_EQ(started.status, 0) << log();
    }
    /// A game that has not ended is killed, so that it holds no window and no home.
    void stop() const { shell("[ -s status ] || kill -KILL $(cat pid)"); }
    void TearDown() override { stop(); }

    void send(const std::string& signal) const { shell("kill -" + signal + " $(cat pid)"); }
    void answer(const char* key) const {
        shell(fmt::format("xdotool search --name Thistledown windowfocus --sync %1 key --window 0 {}", key));
    }
    static void closeTheWindow() { EXPECT_EQ(support::askWindowsToClose("Thistledown"), 1); }

    /// Whether the shell's condition holds within this many seconds.
    bool holdsWithin(const std::string& condition, int seconds) const {
        return shell(fmt::format("for tenth in $(seq {}); do {} && exit 0; sleep 0.1; done; exit 1", seconds * kTenths,
                                 condition))
                   .status == 0;
    }
    bool endsWithin(int seconds) const { return holdsWithin("[ -s status ]", seconds); }
    bool runsAfter(int seconds) const {
        return shell(fmt::format("sleep {}; kill -0 $(cat pid)", seconds)).status == 0;
    }
    /// Once it has ended; -1 if it runs on after a stretch that only a stalled game outlasts.
    int statusAtEnd() const { return endsWithin(kSecondsOfAStall) ? std::stoi(folder.read("status")) : -1; }

    std::string log() const { return folder.read("game"); }
    bool isLoggedSoon(const std::string& text, int times = 1) const {
        return holdsWithin(fmt::format("[ $(grep -cF '{}' game) -ge {} ]", text, times), kSecondsToEnd);
    }

    /// A game that asks is still there after this; one that ends at once has ended, on a loaded machine.
    static constexpr int kSecondsToAsk = 3;
    static constexpr int kSecondsToEnd = 10;
    static constexpr int kSecondsOfAStall = 60;
    static constexpr int kTenths = 10;
    const support::VirtualDisplay display;
};

TEST_F(GameWhoseSavesFail, ClosingTheWindowAsksFirst) {
    start();
    closeTheWindow();
    EXPECT_TRUE(runsAfter(kSecondsToAsk)) << "it asks";
    answer("Escape");
    EXPECT_TRUE(runsAfter(kSecondsToAsk)) << "it stays";
    closeTheWindow();
    EXPECT_TRUE(runsAfter(kSecondsToAsk)) << "it asks again";
    answer("Return");
    EXPECT_EQ(statusAtEnd(), 0) << log();
    EXPECT_EQ(countOf(log(), "host: quit"), 2) << "the back key's question, once for each close";
    EXPECT_THAT(log(), HasSubstr("unsaved: the disk is full"));
}

/// Nobody is there to answer a signal: whatever the game shows, it ends, and says what it could not save.
TEST_F(GameWhoseSavesFail, ASignalEndsItAtOnce) {
    for (const std::string signal : {"TERM", "INT", "HUP"}) {
        start();
        closeTheWindow();
        ASSERT_TRUE(isLoggedSoon("host: quit")) << "the close asks";
        send(signal);
        EXPECT_TRUE(endsWithin(kSecondsToEnd)) << signal;
        EXPECT_EQ(statusAtEnd(), 0) << signal;
        EXPECT_EQ(countOf(log(), "host: quit"), 1) << "only the close asks";
        EXPECT_THAT(log(), HasSubstr("the game ends on SIG" + signal)) << signal;
        EXPECT_THAT(log(), testing::ContainsRegex("the game ends with what changed since .* unsaved")) << signal;
        stop();
    }
}

/// The same game, logged in to a stand-in server that is stopped, with a push to it left waiting by the last run. The
/// push is sent as the title's opening ends, and its answer, a saved value, comes whenever the server goes on: under a
/// question too.
class GameWithAnAnswerToCome : public GameWhoseSavesFail {
protected:
    /// The calls that the game makes to the server as it starts. Those that follow them are sent as the title's
    /// opening ends, the waiting push among them.
    static constexpr int kCallsOfTheStart = 2;

    void SetUp() override {
        const Result served = shell(R"(
            thistledown-server --port 0 --data data >server 2>&1 & echo $! >server.pid
            until [ -s server ]; do sleep 0.1; done
            kill -STOP $(cat server.pid))");
        ASSERT_EQ(served.status, 0) << served.log;
    }
    void TearDown() override {
        GameWhoseSavesFail::TearDown();
        shell("kill -KILL $(cat server.pid)");
    }

    void start() const {
        GameWhoseSavesFail::start(
            "thistledown-drive --set UserDefault_isFirstTimeEnterGame=false"
            " --set Host_IsLoggedIn=true --set Cloud_WaitingPush=lookFirst </dev/null",
            "--server $(grep -o 'http://[^ ]*' server)", untilTheOpeningHasEnded());
    }
    /// The stopped server answers nothing, so each call holds a connection to its port that the system has made:
    /// one of the state 01 in /proc/net/tcp, to the port in hexadecimal.
    static std::string untilTheOpeningHasEnded() {
        return fmt::format(R"sh(
            port=$(grep -o 'http://[^ ]*' server | grep -o '[0-9]*/$' | tr -d /)
            calls() {{ awk -v to=":$(printf %04X "$port")" '$3 ~ to"$" && $4 == "01"' /proc/net/tcp | wc -l; }}
            for try in $(seq 1200); do [ "$(calls)" -gt {} ] && break; sleep 0.1; done
            [ "$(calls)" -gt {} ] || exit 1)sh",
                           kCallsOfTheStart, kCallsOfTheStart);
    }
    void letTheServerAnswer() const { shell("kill -CONT $(cat server.pid)"); }
    /// Saves fail while the game's files may not grow, and work once they may.
    void setSavesFail(bool fail) const {
        const auto limit = fail ? "0" : "unlimited";
        ASSERT_EQ(shell(fmt::format("prlimit --pid $(cat pid) --fsize={}:unlimited", limit)).status, 0);
    }
    /// Until the commit that waits goes through, which adds to the database's log.
    bool letSavesWorkUntilOneIs() const {
        const std::string log = "stat -c '%s %.9Y' thistledown/saved.db-wal";
        shell(log + " >before");
        setSavesFail(false);
        return holdsWithin(log + " | cmp -s - before; [ $? = 1 ]", kSecondsToEnd);
    }
    void pressReturn(const char* action) const {
        shell(fmt::format("xdotool search --name Thistledown windowfocus --sync %1 {} --window 0 Return", action));
    }
};

/// Saves fail and the question opens with its warning; they work again, and it says so; they fail again before the
/// player answers. Leave, pressed while the question said that all was saved, is no answer to what leaving loses now.
TEST_F(GameWithAnAnswerToCome, ALeavePressedBeforeSavesFailAgainAsksAgain) {
    start();
    closeTheWindow();
    ASSERT_TRUE(isLoggedSoon("host: quit")) << log();
    ASSERT_TRUE(letSavesWorkUntilOneIs()) << log();
    setSavesFail(true);
    pressReturn("keydown");
    letTheServerAnswer();
    ASSERT_TRUE(isLoggedSoon("cannot save the game", 2)) << "the push's answer is written: " << log();
    pressReturn("keyup");
    EXPECT_TRUE(runsAfter(kSecondsToAsk)) << "it asks again";
    EXPECT_EQ(countOf(log(), "host: quit"), 2) << log();
    answer("Return");
    EXPECT_EQ(statusAtEnd(), 0) << log();
    EXPECT_THAT(log(), HasSubstr("unsaved: the disk is full"));
}

/// Gem packs paid for in a driver that is put under a limit on file sizes once its start has made its files. Its
/// answers are in `out`, and the gems that the next start finds, without the limit, in the file `next`.
class GemsPaidUnderALimit : public Programs {
protected:
    static constexpr int kGemsInAPack = 10;

    Result payPacks(int limitBytes, int packs) const {
        return shell(fmt::format(R"(
        mkfifo commands
        thistledown-drive <commands 2> >(cat >game) >answers &
        drive=$!
        exec 3>commands
        echo "until cover" >&3
        until [ -s answers ]; do sleep 0.1; done
        prlimit --pid $drive --fsize={}
        for pack in $(seq {}); do printf 'host pr {} {}\nwait 2\n' >&3; done
        printf 'wait 600\nget UserDefault_PrimaryCurrency\n' >&3
        exec 3>&-
        wait $drive; ended=$?; wait
        printf 'until cover\nget UserDefault_PrimaryCurrency\n' | thistledown-drive 2>>game | tail -n 1 >next
        cat answers; exit $ended)",
                                 limitBytes, packs, static_cast<int>(PayType::FirstGemPack),
                                 static_cast<int>(PayStatus::Paid)));
    }
    static std::string gemsText(int gems) { return fmt::format("{{\"value\":\"{}\"}}\n", gems); }
};

TEST_F(GemsPaidUnderALimit, PastTheSizeOfTheSavedFileAreASaveThatFails) {
    // Below the size of the saved file itself, of two pages, so that no save fits, even with the log emptied.
    constexpr int kLimitBytes = 4'096;
    const Result result = payPacks(kLimitBytes, 1);
    EXPECT_EQ(result.status, 0) << folder.read("game");
    EXPECT_THAT(result.out, testing::EndsWith(gemsText(kGemsInAPack)));
    const std::string log = folder.read("game");
    EXPECT_THAT(log, HasSubstr("cannot save the game"));
    EXPECT_THAT(log, HasSubstr("unsaved: the disk is full"));
}

/// Each commit grows the log by a page, and the limit is met again and again.
TEST_F(GemsPaidUnderALimit, ThatTheLogReachesAreAllSaved) {
    constexpr int kLimitBytes = 64 * 1024;
    constexpr int kPacks = 40;
    const Result result = payPacks(kLimitBytes, kPacks);
    EXPECT_EQ(result.status, 0) << folder.read("game");
    EXPECT_EQ(folder.read("next"), gemsText(kPacks * kGemsInAPack));
    EXPECT_THAT(folder.read("game"), testing::Not(HasSubstr("cannot save")));
}

}  // namespace
