#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/Application.h"
#include "engine/base/Geometry.h"
#include "engine/base/Random.h"
#include "host/desktop/DesktopHost.h"

namespace cc {
class UIBase;
}

namespace engine {
enum class Key;
}

namespace drive {

/// What the driver was asked can't be done. In a test it ends the test, with this message.
struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct Options {
    zun::GameOptions game{};
    /// A level catalogue in place of the packaged one.
    std::string levels{};
    /// Where the calendar clock starts, in Unix seconds. By default, at the present.
    std::optional<std::int64_t> now{};
    std::uint64_t seed = 0;
    /// Saved values, written before start-up.
    std::map<std::string, std::string> values{};
    /// Whether every tick is drawn. The game is the same either way.
    bool draw = false;
};

/// Runs the whole game with no display, as fast as it goes, and plays it as a person would: touches go through the real
/// dispatcher, so a covered or hidden button does not respond. Points are in design units, y up. One at a time.
class Driver {
public:
    /// How long anything is waited for.
    static constexpr int kPatienceTicks = 3600;
    /// The longest gesture.
    static constexpr int kDragTicks = 10;

    /// Launches the game, and does not tick it yet.
    explicit Driver(const Options& options);

    // Time.

    void wait(int ticks);
    /// `what` completes "gave up waiting for ...".
    void until(const std::function<bool()>& done, const std::string& what, int patience = kPatienceTicks);
    /// Until the form is open, has finished entering, and has no curtain over it.
    void until(const std::string& form);
    void untilClosed(const std::string& form);
    /// Until start-up has opened the title, which then goes on loading.
    void untilStarted();

    // Input. Each takes the ticks that deliver it, and no more.

    void touch(engine::Vec2 point);
    /// The middle of an element, whether or not it can be seen.
    void tap(const std::string& form, const std::string& element);
    void drag(engine::Vec2 from, engine::Vec2 to);
    void press(engine::Key key);
    void back();
    void type(const std::string& text);

    // Short cuts, which no player has. Each waits for start-up first.

    void open(const std::string& form);
    void play(int level);
    void goToMap();

    /// It leaves every question unanswered until it is told otherwise: `host().answerWith(DesktopHost::Answer::Yes)`.
    DesktopHost& host() const { return application_.host(); }

    // Looking. None of these takes a tick.

    /// The main form, then the pop-ups from the bottom up.
    std::vector<std::string> forms() const;
    bool isOpen(const std::string& form) const;
    /// A curtain closes over the screen that is being left, or opens on the next.
    bool isBehindCurtain() const;
    /// Of a template, the first copy on screen. `form` may then be a layout that is only copied from, as a list's rows
    /// are.
    cc::UIBase& element(const std::string& form, const std::string& name) const;
    /// Of a label or an edit box.
    std::string text(const std::string& form, const std::string& element) const;
    int ticks() const { return ticks_; }
    /// For the current frame; 0 if there is no GL to draw with.
    int drawCalls();
    void shot(const std::string& file);

    /// For a player that acts at random. It follows from the seed, and is not one of the game's streams.
    engine::RandomStream& whims() { return whims_; }

private:
    void tick();
    bool drawCurrentFrame();

    zun::Application application_;
    bool drawsEveryTick_;
    engine::RandomStream whims_;
    int ticks_ = 0;
};

}  // namespace drive
