#pragma once

#include "board/model/ItemKinds.h"
#include "board/model/TileConst.h"

/// The running state of one of the level's drop rules.
struct BlockRule {
    enum class Type {
        Waves = 1,     ///< `waveSize` items every `waveThreshold` moves
        Interval = 2,  ///< one item after more than `waveSize` moves
    };

    Type ruleType = Type::Waves;
    TileConst itemID = TileConst::None;
    GameItemType itemType = GameItemType::None;
    int ruleStepCount = 0;  ///< moves since the last wave began
    int waveThreshold = 0;
    int waveDropped = 0;
    int totalDropped = 0;
    int waveSize = 0;
    int maxOnBoard = 0;  ///< no limit below 1
    int totalLimit = 0;  ///< no limit below 1
};
