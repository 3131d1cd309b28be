#pragma once

#include <map>
#include <optional>
#include <string>

#include "player/profile/UserManager.h"
#include "support/engine/EngineTest.h"
#include "support/files/TempDir.h"

namespace support {

/// A player with a home folder, a clock of our own and the game's real tables, but no screens. Nothing is loaded
/// until `launch`, so that a test can prepare the saved values first. A suite that uses it needs the target `content`.
class PlayerTest : public EngineTest {
public:
    /// Where the clock starts: noon on 15 March 2025 in UTC, the time zone that tests begin in.
    static constexpr int kNoon = 1742040000;

    PlayerTest();
    ~PlayerTest() override;

    /// Loads the tables, the profile and the offers, applies the daily rules, and starts the lives' check.
    void launch();
    /// The two halves of `launch`, for a test that acts as a player for the second: the tables come from the build's
    /// content, which that player may not be let into, and the rest from the home, which the player owns.
    static void loadTables();
    static void loadPlayer();
    /// Ends the game and launches it again so much later, or earlier. Only what is in the home folder survives.
    void restartAfter(int seconds);
    /// Moves the clock of the running game, and ticks until every timer has seen that and told its listeners.
    /// Both this and `restartAfter` leave the clock at the start of a second.
    static void pass(int seconds);
    /// As the variable TZ has it: "JST-9".
    static void setTimeZone(const char* zone);

    /// How often a refresh event has been heard from now on, until a restart.
    const int& listenTo(const char* event);

    static UserManager& user() { return UserManager::instance(); }
    /// A saved value as text; empty if there is none.
    static std::string savedText(const char* key);
    static void saveText(const char* key, const std::string& text);
    const TempDir& home() const { return home_; }

private:
    void powerOn(int time);

    TempDir home_;
    std::optional<std::string> realTimeZone_;
    std::map<std::string, int> heard_;
};

}  // namespace support
