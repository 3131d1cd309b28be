#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "board/ports/BoardServices.h"

/// Services for a board that is played on its own: seeded streams, a clock that stands still, and notes of whatever
/// the board reports. With the same seed, the streams are those of the game.
class PlainServices : public BoardServices {
public:
    /// The seed is also the time of day.
    explicit PlainServices(std::int64_t seed);

    RandomSource& outcomes() override { return outcomes_; }
    RandomSource& looks() override { return looks_; }
    std::int64_t now() const override { return seed_; }
    FallSpeeds fallSpeeds() const override { return {}; }
    void playSound(std::string_view file) override { ++soundsPlayed[std::string(file)]; }
    bool isTutorialRunning() const override { return tutorialRunning; }
    std::vector<PropId> selectedPrevProps() const override { return {selectedProps.begin(), selectedProps.end()}; }
    void deselectPrevProp(PropId id) override { selectedProps.erase(id); }
    void countPropUse(PropId id) override { propsUsed.push_back(id); }
    void countRevive() override { ++revives; }
    void log(std::string_view line) override { messages.emplace_back(line); }
    void showMessage(std::string_view, std::string_view text) override { messages.emplace_back(text); }

    bool tutorialRunning = false;
    std::set<PropId> selectedProps;

    std::map<std::string, int> soundsPlayed;
    std::vector<PropId> propsUsed;
    int revives = 0;
    std::vector<std::string> messages;

private:
    class Stream : public RandomSource {
    public:
        explicit Stream(std::uint64_t seed) : state_(seed) {}
        int rand() override;

    private:
        std::uint64_t state_;
    };

    std::int64_t seed_;
    Stream outcomes_;
    Stream looks_;
};
