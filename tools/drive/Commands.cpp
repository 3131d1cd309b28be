/*
 * Turns one line of a script into calls on the Driver and a JSON reply. runCommand() wraps the
 * line in Words, looks its first word up in kCommands and runs the matching member of Call, which
 * takes its own arguments from the same Words and may replace the default reply. Input that
 * doesn't fit is reported by throwing Failure. The table feeds describeCommands() too, so a new
 * command needs a member of Call and a row in kCommands.
 */
#include "drive/Commands.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "drive/BoardPlayer.h"
#include "drive/Driver.h"
#include "drive/Monkey.h"
#include "engine/base/Clock.h"
#include "engine/base/MissingAssets.h"
#include "engine/io/Json.h"
#include "engine/io/SavedValues.h"
#include "engine/io/TextValue.h"
#include "engine/scene/Director.h"
#include "host/KivoSDK.h"

namespace drive {
namespace {

using engine::json::quote;

// The carriage return is among them so that a script with CRLF line ends reads the same as one
// without.
constexpr std::string_view kBlanks = " \t\r";
/// A result from the host takes a tick to its handler, and the handler's event another.
constexpr int kTicksToReachForms = 2;

/// The words of a command, taken from the front.
class Words {
public:
    explicit Words(std::string_view line) : rest_(line) { skipBlanks(); }

    // Skipping the blanks after the word as well keeps a rule the class rests on: rest_ is either
    // empty or starts with a non-blank. So isEmpty() is true after the last word even if the line
    // ends in spaces.
    std::string word() {
        if (rest_.empty()) throw Failure("too few arguments");
        const std::string word(rest_.substr(0, rest_.find_first_of(kBlanks)));
        rest_.remove_prefix(word.size());
        skipBlanks();
        return word;
    }

    /// All that is left, which may have spaces in it.
    std::string rest() {
        if (rest_.empty()) throw Failure("too few arguments");
        // Emptying rest_ marks the whole line as used, or runCommand() would complain of too many
        // arguments. As rest_ starts with a non-blank, the search for the last one on the next
        // line always finds something.
        const std::string_view all = std::exchange(rest_, {});
        return std::string(all.substr(0, all.find_last_not_of(kBlanks) + 1));
    }

    template <class Number = int>
    Number number() {
        const std::string text = word();
        const auto parsed = engine::parseNumber<Number>(text);
        // The finite check is for the float case, where a parsed infinity or NaN would otherwise
        // end up as a coordinate.
        if (!parsed || !std::isfinite(*parsed)) throw Failure(quote(text) + " is not a number");
        return *parsed;
    }

    int count() {
        const int count = number();
        // Driver::wait() does nothing for a negative number, so without this check the mistake
        // would go unnoticed. Zero is let through.
        if (count < 0) throw Failure("a count can't be negative");
        return count;
    }

    bool flag() {
        const int flag = number();
        if (flag != 0 && flag != 1) throw Failure("expected 0 or 1");
        return flag == 1;
    }

    // Braces evaluate their parts from left to right, unlike the arguments of a call, so the
    // numbers are taken in the order they are written. The same goes for point().
    IntCoord cell() { return {number(), number()}; }
    engine::Vec2 point() { return {number<float>(), number<float>()}; }

    bool isEmpty() const { return rest_.empty(); }

private:
    // When only blanks are left the search gives npos, which the minimum turns into the whole
    // length, so rest_ becomes empty.
    void skipBlanks() { rest_.remove_prefix(std::min(rest_.size(), rest_.find_first_not_of(kBlanks))); }

    // A view into the caller's line, which must outlive this object.
    std::string_view rest_;
};

// Taken by value, so that quoting in place leaves the caller's texts alone. An empty list gives
// [].
std::string jsonList(std::vector<std::string> texts) {
    for (std::string& text : texts) text = quote(text);
    return fmt::format("[{}]", fmt::join(texts, ","));
}

// A value that was not found is a bare null, which keeps it apart from a saved empty string.
std::string valueReply(const std::optional<std::string>& value) {
    return fmt::format(R"({{"value":{}}})", value ? quote(*value) : "null");
}

/// One command in the course of being carried out.
struct Call {
    Driver& driver;
    Words words;
    std::string reply = "{}";

    void wait() { driver.wait(words.count()); }
    void until() { driver.until(words.word()); }
    void touch() { driver.touch(words.point()); }
    void back() { driver.back(); }
    void type() { driver.type(words.rest()); }
    void play() { driver.play(words.number()); }
    void ready() { BoardPlayer(driver).ready(); }
    void bot() { BoardPlayer(driver).playToTheEnd(); }
    void board() { reply = BoardPlayer(driver).report(); }
    void monkey() { playLikeAMonkey(driver, words.count()); }
    void open() { driver.open(words.word()); }
    // Takes number() and not count(), so a negative shift is accepted.
    void clock() { engine::Clock::instance().shift(words.number()); }
    void shot() { driver.shot(words.rest()); }
    void forms() { reply = fmt::format(R"({{"forms":{}}})", jsonList(driver.forms())); }
    void get() { reply = valueReply(engine::SavedValues::instance().find(words.word())); }

    void tap() {
        // The form is read in a statement of its own because the order in which a call's arguments
        // are evaluated is not fixed; two word() calls in one call could swap form and element.
        // drag(), swap(), text() and host() do likewise.
        const std::string form = words.word();
        driver.tap(form, words.word());
    }

    void drag() {
        const engine::Vec2 from = words.point();
        driver.drag(from, words.point());
    }

    void swap() {
        const IntCoord from = words.cell();
        BoardPlayer(driver).swap(from, words.cell());
    }

    void text() {
        const std::string form = words.word();
        reply = valueReply(driver.text(form, words.word()));
    }

    void host() {
        const std::string result = words.word();
        // Waiting comes before the remaining arguments are read, so a bad number there fails only
        // after start-up has been ticked through.
        driver.untilStarted();
        if (result == "pr") {
            const auto payId = static_cast<PayType>(words.number());
            KivoSDK::reportPayment(payId, static_cast<PayStatus>(words.number()));
        } else if (result == "rr") {
            const bool ok = words.flag();
            KivoSDK::reportRewardAd(ok, static_cast<VideoType>(words.number()));
        } else if (result == "sns") {
            socialResult();
        } else {
            throw Failure("expected pr, rr or sns");
        }
        driver.wait(kTicksToReachForms);
    }

    void socialResult() {
        const auto kind = static_cast<SocialResult>(words.number());
        const bool ok = words.flag();
        // Read even for a login, which has no use for it: left in the line, it would make
        // runCommand() fail with too many arguments.
        const int value = words.number();
        if (kind == SocialResult::Login) return driver.host().finishLogin(ok);
        KivoSDK::reportSocial(kind, ok, value);
    }

    void stats() {
        // Fetched ahead of the other figures because it may draw a frame, and the order among the
        // arguments of fmt::format is not fixed.
        const int drawCalls = driver.drawCalls();
        const engine::Scene* scene = engine::Director::instance().getRunningScene();
        reply = fmt::format(R"({{"ticks":{},"nodes":{},"drawCalls":{},"missing":{}}})", driver.ticks(),
                            scene ? scene->countNodes() : 0, drawCalls,
                            jsonList(engine::MissingAssets::instance().names()));
    }
};

// A row ties a name to a member of Call that takes no parameters; what the command needs, it pulls
// from words itself.
struct Command {
    std::string_view name;
    std::string_view arguments;
    std::string_view help;
    void (Call::*run)();
};

constexpr Command kCommands[] = {
    {"wait", "N", "N ticks", &Call::wait},
    {"until", "FORM", "ticks until the form is open and has finished entering", &Call::until},
    {"tap", "FORM ELEMENT", "taps the middle of an element", &Call::tap},
    {"touch", "X Y", "taps a point, in design units with y up", &Call::touch},
    {"drag", "X Y X Y", "drags from one point to another", &Call::drag},
    {"back", "", "the back key", &Call::back},
    {"type", "TEXT", "types into the edit box that is being edited", &Call::type},
    {"play", "LEVEL", "switches straight to a level", &Call::play},
    {"ready", "", "dismisses the goal, and ticks until the board takes input", &Call::ready},
    {"swap", "R C R C", "drags on the board, and ticks until it takes input again or play ends", &Call::swap},
    {"bot", "", "plays by touches, following any tutorial, until play ends", &Call::bot},
    {"monkey", "N", "N ticks of seeded random touches, drags and back keys", &Call::monkey},
    {"open", "FORM", "pops a form up", &Call::open},
    {"clock", "SECONDS", "moves the calendar clock", &Call::clock},
    {"host", "RESULT", "a result from the host: pr ID STATUS, rr OK TYPE or sns KIND OK VALUE", &Call::host},
    {"forms", "", "the open forms, bottom to top", &Call::forms},
    {"board", "", "the board, as thistledown-sim prints it", &Call::board},
    {"get", "KEY", "a saved value", &Call::get},
    {"text", "FORM ELEMENT", "a label's text", &Call::text},
    {"stats", "", "ticks, nodes, draw calls, and the assets that were not found", &Call::stats},
    {"shot", "FILE", "writes the current frame as a PNG", &Call::shot},
};

}  // namespace

std::string runCommand(Driver& driver, std::string_view line) {
    Call call{driver, Words(line)};
    // A blank line is answered with {} and takes no tick, so there is still one reply for each
    // line.
    if (call.words.isEmpty()) return call.reply;

    const std::string name = call.words.word();
    const auto* command = std::ranges::find(kCommands, name, &Command::name);
    if (command == std::end(kCommands)) throw Failure("no such command");
    (call.*command->run)();
    // Checked after the command has run, since only the command knows how many words it takes. Its
    // effects stay: "wait 5 6" spends five ticks and then throws.
    if (!call.words.isEmpty()) throw Failure("too many arguments");
    return call.reply;
}

std::string describeCommands() {
    std::string lines;
    for (const Command& command : kCommands) {
        // The name and arguments are padded to 28 characters after an indent of two, which lines
        // the help texts up. The padding also hides the space left behind a command without
        // arguments.
        lines += fmt::format("  {:<28}{}\n", fmt::format("{} {}", command.name, command.arguments), command.help);
    }
    return lines;
}

}  // namespace drive
