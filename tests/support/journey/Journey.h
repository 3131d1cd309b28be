#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "drive/BoardPlayer.h"
#include "drive/Driver.h"
#include "support/component/AlteredContent.h"
#include "support/files/TempDir.h"

namespace support {

/// The whole game with its shipped content, played by touches from a fresh home. The test fails if the game asks for
/// a picture, sound or animation that is not there.
///
///     TEST_F(Journey, TheShopOpens) {
///         preset("UserDefault_PrimaryCurrency", 30);
///         startOnMap();
///         game().tap("map", "bt2");
///         game().until("shop");
///     }
///
/// The game runs in this process, so a test may also ask `UserManager` and the other services directly.
class Journey : public testing::Test {
public:
    /// Where the calendar clock starts: noon UTC on Wednesday 11 June 2025.
    static constexpr std::int64_t kNow = 1749643200;

    Journey();
    ~Journey() override;

    /// For the next start: the screen's size, the seed, the server, other levels.
    drive::Options& options() { return options_; }
    /// For the next start: the shipped content with these changes, in which the game may find these assets missing, and
    /// no others. A game that is running keeps its own content until it stops.
    void useContent(const AlteredContent::Changes& changes, std::set<std::string> missing = {});
    /// Writes a saved value just before the next start.
    void preset(const std::string& key, const std::string& value) { options_.values[key] = value; }
    void preset(const std::string& key, int value) { preset(key, std::to_string(value)); }

    /// Runs start-up, as far as the first frame of the title. If the game is running, it is ended first: the home stays
    /// as it was left, and the clock goes on.
    void start();
    void restart() { start(); }
    void startOnMap();
    /// Starts the game if it is not running yet.
    drive::Driver& game();
    /// The level that is being played.
    drive::BoardPlayer board() { return drive::BoardPlayer(game()); }
    /// Switches straight to a level, and waits until its board takes input.
    void startLevel(int level);

    /// A saved value; empty if there is none.
    std::string saved(const std::string& key);
    int savedInt(const std::string& key);
    bool isShown(const std::string& form, const std::string& element);
    /// Writes <name>.png into the folder that THISTLEDOWN_SHOTS names. Without one it does nothing.
    void shot(const std::string& name);

    /// Every warning and error so far.
    const std::vector<std::string>& problems() const { return problems_; }
    /// How many of them name this.
    long problemsNaming(const std::string& name) const;

private:
    /// What a game runs on: the shipped content, or an altered copy.
    struct Content {
        std::unique_ptr<AlteredContent> copy;
        std::set<std::string> allowedMissing;
    };

    void stop();

    TempDir home_;
    drive::Options options_;
    std::vector<std::string> problems_;
    Content content_;
    std::optional<Content> nextContent_;
    std::optional<drive::Driver> driver_;
};

}  // namespace support
