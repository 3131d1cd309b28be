#pragma once

#include <map>
#include <string>
#include <vector>

#include "board/model/IntCoord.h"

/// Rows from the top, each from the left.
using IntGrid = std::vector<std::vector<int>>;
using TextGrid = std::vector<std::vector<std::string>>;

/// Two linked cells: the ends of a portal or a worm hole. The level file writes each as [column, row].
struct CellPair {
    IntCoord entrance;
    IntCoord exit;

    bool operator==(const CellPair&) const = default;
};

/// When producers drop something other than a piece, and how much of it.
struct DropRule {
    int thresholdSteps = 0;
    /// The tile kind of what is dropped.
    int itemID = 0;
    int maxNum = 0;
    int dropTotalNum = 0;
    int ruleType = 0;
    int dropNum = 1;

    bool operator==(const DropRule&) const = default;
};

/// A goal: `k` is its kind and subtype joined by "_", `v` how many are needed.
struct Order {
    std::string k;
    int v = 0;

    bool operator==(const Order&) const = default;
};

/// An item name and its share of a single producer's random draws.
struct PR {
    std::string k;
    float v = 0;

    bool operator==(const PR&) const = default;
};

/// What a single producer makes: first the names of `PFData` in order, `loop` times, then draws from `PRDatas`.
struct CannonRule {
    struct FixedList {
        std::vector<std::string> kList;
        int loop = 0;

        bool operator==(const FixedList&) const = default;
    };

    std::vector<PR> PRDatas;
    FixedList PFData;

    bool operator==(const CannonRule&) const = default;
};

/// Every setting that the level file gives for one level, named after its key and not yet decoded.
/// The board is built from a `LevelConfig` made of this. docs/levels.md describes the keys.
struct LevelGameData {
    int addMoveBase = 0;
    int clearTargetLayers = 0;
    int confidence = 0;
    int addTime = 0;
    int numIngredientsOnScreen = 0;
    int ingredientSpawnDensity = 0;
    int replaceColorMaxNum = 0;
    int timeLimit = 0;
    int balloonFrom = 0;
    bool hasDropDownUFO = false;
    int pm25 = 0;
    int honeys = 0;
    int rabbitInitNum = 0;
    int chargeBombEnergy = 0;
    TextGrid digTileMap;
    TextGrid digTileMap2;
    IntGrid digTileSpecialAnimalMap;
    std::vector<DropRule> dropRules;
    std::vector<std::string> roosts;
    std::string gameModeName;
    int moveLimit = 0;
    int numberOfColours = 0;
    std::vector<CellPair> portals;
    std::vector<CellPair> transPortals;
    std::vector<CellPair> hidePortals;
    std::vector<CellPair> wormHoles;
    int randomSeed = 0;
    std::vector<int> scoreTargets;
    /// Entry i is the reward for earning star i + 1.
    std::vector<int> rewardTargets;
    IntGrid specialAnimalMap;
    TextGrid tileMap;
    IntGrid seaFlagMap;
    IntGrid seaAnimalMap;
    std::vector<Order> orderList;
    int ingredients = 0;
    int moveCollect = 0;
    /// By producer index.
    std::map<int, CannonRule> cannonRules;

    bool operator==(const LevelGameData&) const = default;
};
