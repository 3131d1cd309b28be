/*
 * Plays one level without a display, either once, printing the board, or over a range of seeds,
 * printing totals. run parses the options into a struct that Tool refers to; Tool then reads the
 * swaps and the level, and stops at the first step that fails. Each game is a new Simulation made
 * from the same config and swaps, so runs differ only by seed. Results go to `out`, messages to
 * `log`.
 */
#include "sim/Sim.h"

#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <chrono>
#include <fstream>
#include <sstream>

#include "board/levels/LevelConfig.h"
#include "board/levels/LevelMapManager.h"
#include "board/sim/Bot.h"
#include "board/sim/Simulation.h"

namespace sim {
namespace {

struct Options {
    std::string levelFile;
    int levelId = 0;
    std::int64_t seed = 1;
    std::vector<std::string> swapTexts;
    bool bot = false;
    // Zero means that --runs was not given, as the option itself takes nothing below 1; playOne is
    // chosen then.
    int runs = 0;
};

void declareOptions(CLI::App& app, Options& options) {
    app.add_option("--levels", options.levelFile, "A level catalogue in JSON")->required()->type_name("FILE");
    app.add_option("--level", options.levelId, "The level to play")->required()->type_name("ID");
    app.add_option("--seed", options.seed, "Seeds both streams, and a level whose own seed is 0")->type_name("N");
    app.add_option("--swap", options.swapTexts, "A swap to make; may be repeated")->type_name("R,C,R,C");
    auto* bot = app.add_flag("--bot", options.bot, "Let the bot play to the end");
    app.add_option("--runs", options.runs, "Play N seeds, from --seed on, and print only the totals")
        ->type_name("N")
        ->check(CLI::Range(1, std::numeric_limits<int>::max()).description(""))
        ->needs(bot);
}

std::optional<Bot::Move> parseSwap(const std::string& text) {
    Bot::Move move;
    // Filled with blanks, so that a separator that was never read can't pass for a comma.
    std::string commas(3, ' ');
    std::istringstream fields(text);
    fields >> move.from.row >> commas[0] >> move.from.col >> commas[1] >> move.to.row >> commas[2] >> move.to.col;
    const auto isOnBoard = [](IntCoord cell) { return std::ranges::count(kAllCells, cell) > 0; };
    // Reading the last number must reach the end of the text: "0,1,0,2" does, while "0,1,0,2x"
    // stops at the x and is refused. Whether the two cells are neighbours is not checked here.
    if (!fields || !fields.eof() || commas != ",,," || !isOnBoard(move.from) || !isOnBoard(move.to)) return {};
    return move;
}

class Tool : private MessageSink {
public:
    Tool(const Options& options, std::ostream& out, std::ostream& log) : options_(options), out_(out), log_(log) {}

    // The order matters: readLevel fills config_, from which both ways of playing build their
    // boards.
    bool run() { return readSwaps() && readLevel() && (options_.runs > 0 ? playMany() : playOne()); }

private:
    void log(std::string_view line) override { log_ << "thistledown-sim: " << line << '\n'; }
    void showMessage(std::string_view, std::string_view text) override { log(text); }

    bool fail(std::string_view reason) {
        log(reason);
        return false;
    }

    bool readSwaps() {
        for (const std::string& text : options_.swapTexts) {
            const auto move = parseSwap(text);
            if (!move) return fail(fmt::format("--swap {}: expected R,C,R,C with each from 0 to 8", text));
            swaps_.push_back(*move);
        }
        return true;
    }

    bool readLevel() {
        std::ostringstream json;
        // Inserting a buffer that yields no characters sets the fail bit, so an empty file is
        // reported just like one that can't be opened.
        if (!(json << std::ifstream(options_.levelFile).rdbuf())) return fail("cannot read " + options_.levelFile);

        LevelMapManager catalogue;
        catalogue.initialize(json.view(), *this);
        const LevelMapMeta* meta = catalogue.getMeta(options_.levelId);
        if (!meta) return fail(fmt::format("{} has no level {}", options_.levelFile, options_.levelId));
        config_ = LevelConfig::create(options_.levelId, meta->gameData);

        // Whether the board takes a level, and what it has to say about it, is the same for every seed.
        Simulation trial(config_, options_.seed);
        for (const std::string& message : trial.services().messages) log(message);
        // No reason is added for an unplayable level: the messages logged above are all that is
        // said before the failing exit status.
        return trial.isPlayable();
    }

    /// False if the board hung.
    bool play(Simulation& simulation) const {
        const auto makes = [&](const Bot::Move& move) { return simulation.swap(move.from, move.to); };
        // The swaps come first, in the order given, and the first that fails ends the game; the
        // bot plays on from the board they leave.
        return simulation.start() && std::ranges::all_of(swaps_, makes) && (!options_.bot || simulation.playWithBot());
    }

    bool playOne() {
        Simulation simulation(config_, options_.seed);
        const bool settled = play(simulation);
        // Printed even when the board hung, so the state it stuck in can be seen.
        out_ << boardToJson(simulation.board(), simulation.frames()) << '\n';
        return settled || fail("the board did not come to rest");
    }

    bool playMany() {
        int won = 0;
        int hung = 0;
        long frames = 0;
        const auto start = std::chrono::steady_clock::now();
        for (int run = 0; run < options_.runs; ++run) {
            // Added as unsigned, where overflow wraps: from the largest seed, the next run takes
            // the smallest one instead of overflowing a signed number.
            const auto seed = static_cast<std::int64_t>(static_cast<std::uint64_t>(options_.seed) + run);
            Simulation simulation(config_, seed);
            if (!play(simulation)) {
                ++hung;
                log(fmt::format("seed {} hung", seed));
            }
            if (simulation.outcome() == Outcome::Won) ++won;
            // Hung runs add their frames too, so the total covers all the work that the measured
            // seconds cover.
            frames += simulation.frames();
        }
        const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - start;
        out_ << fmt::format(R"({{"runs":{},"won":{},"hung":{},"frames":{},"seconds":{:.6f}}})", options_.runs, won,
                            hung, frames, seconds.count())
             << '\n';
        // Hung seeds don't fail the command: a caller must read "hung" in the totals, not the exit
        // status.
        return true;
    }

    // Only referred to, so the options and both streams must outlive the Tool.
    const Options& options_;
    std::ostream& out_;
    std::ostream& log_;
    std::vector<Bot::Move> swaps_;
    LevelConfig config_;
};

}  // namespace

int run(int argc, const char* const* argv, std::ostream& out, std::ostream& log) {
    CLI::App app("Plays a level on the board alone, and prints the board as JSON.", "thistledown-sim");
    app.failure_message(
        [](const CLI::App*, const CLI::Error& error) { return fmt::format("thistledown-sim: {}\n", error.what()); });
    Options options;
    declareOptions(app, options);
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // A request for help arrives here as well: its text goes to `out` with status 0, while
        // real errors go to `log` with another status.
        return app.exit(error, out, log);
    }
    return Tool(options, out, log).run() ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace sim
