#pragma once

#include "board/modes/MoveMode.h"

/// The level is won by breaking every layer of ice.
class LightUpMode : public MoveMode {
public:
    using MoveMode::MoveMode;

    void initModeSpecial(const LevelConfig& config) override;
    bool reachEndCondition() override;
    bool reachTarget() const override;
    /// The count is that of the level's start.
    std::vector<Target> getTargetList() const override;
    std::vector<Target> remainingTargets() const override;

    /// The layers on the board now.
    int checkAllLightCount() const;
};
