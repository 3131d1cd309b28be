#pragma once

#include "board/ports/BoardServices.h"
#include "engine/base/Service.h"

/// What a board is given in the real game: the engine's clock and random streams, the sound manager, the fall speeds
/// of the run-data tables, the boosters chosen for the level, and its analytics record.
class GameBoardServices : public BoardServices, public engine::Service<GameBoardServices> {
public:
    RandomSource& outcomes() override { return outcomes_; }
    RandomSource& looks() override { return looks_; }
    std::int64_t now() const override;

    FallSpeeds fallSpeeds() const override;
    void playSound(std::string_view file) override;
    bool isTutorialRunning() const override;

    std::vector<PropId> selectedPrevProps() const override;
    void deselectPrevProp(PropId id) override;
    void countPropUse(PropId id) override;
    void countRevive() override;

    void log(std::string_view line) override;
    void showMessage(std::string_view title, std::string_view text) override;

private:
    struct Outcomes : RandomSource {
        int rand() override;
    };
    struct Looks : RandomSource {
        int rand() override;
    };

    Outcomes outcomes_;
    Looks looks_;
};
