#pragma once

#include "board/model/SeaAnimal.h"
#include "board/modes/OrderMode.h"

/// Sea animals lie under the ice, and the level's one order is to free them all.
class SeaOrderMode : public OrderMode {
public:
    using OrderMode::OrderMode;

    void initModeSpecial(const LevelConfig& config) override;

    /// In scan order of their top left cells. The end-of-turn chain collects them.
    std::vector<SeaAnimal> seaAnimalList;

private:
    void buildSeaAnimalMap(const LevelConfig& config);
};
