#pragma once

#include "board/modes/MoveMode.h"

/// The level is won by filling a list of orders.
///
/// An order for venom has a second way to lose: once the last venom is gone and no bottle can make more, the next
/// move ends the level, and no revive is offered.
class OrderMode : public MoveMode {
public:
    using MoveMode::MoveMode;

    void initModeSpecial(const LevelConfig& config) override;
    void useMove() override;
    bool reachEndCondition() override;
    bool reachTarget() const override { return checkOrderListFinished(); }
    void afterFail() override;
    /// The orders that are still open.
    std::vector<Target> getTargetList() const override;
    std::vector<Target> remainingTargets() const override;

    bool checkOrderListFinished() const;

private:
    bool isVenomOrderHopeless();
    bool targetIsVenom() const;
    bool venomTargetReached() const;
    int getVenomCount() const;
    bool hasOctopus();

    bool venomLost_ = false;
    bool failNow_ = false;
    bool octopusFound_ = false;
};
