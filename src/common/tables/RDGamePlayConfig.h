#pragma once

#include "board/ports/BoardServices.h"
#include "common/tables/RunDataManager.h"

namespace zun {

/// The numbers that tune the board. They are the simulator's until the table is read, and if it has no row.
class RDGamePlayConfig : public RDDelegate {
public:
    static constexpr Index kIndex = Index::GamePlayConfig;

    void init() override;

    const FallSpeeds& fallSpeeds() const { return fallSpeeds_; }
    /// The designer raises it with each change of the speeds, after which the levels need tuning again.
    int revision() const { return revision_; }

private:
    FallSpeeds fallSpeeds_;
    int revision_ = 0;
};

}  // namespace zun
