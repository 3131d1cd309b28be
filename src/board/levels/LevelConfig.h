#pragma once

#include <initializer_list>
#include <map>
#include <string>
#include <vector>

#include "board/levels/LevelGameData.h"
#include "board/levels/TileMetaData.h"
#include "board/model/PlayKinds.h"
#include "board/model/Roost.h"

/// A level in the form that a board is built from: cells decoded, defaults applied, and only the settings
/// that its mode uses. Its grids may be smaller than the board: squares beyond `tileGrid` are not part of it,
/// and `specialAnimalAt` reads beyond `specialAnimalMap` as "nothing preset".
class LevelConfig {
public:
    static LevelConfig create(int levelId, const LevelGameData& data);

    /// The preset colour and special of a cell, as bits. Dig rows follow the board's rows.
    int specialAnimalAt(IntCoord cell) const;

    GameModeId gameMode() const;

    bool hasProperty(TileConst kind) const { return propertyCount(kind) > 0; }
    /// The number of cells that hold the kind.
    int propertyCount(TileConst kind) const { return sumPropertysCount({kind}); }
    /// The number of cells that hold at least one of the kinds.
    int sumPropertysCount(std::initializer_list<TileConst> kinds) const;
    /// Adds `kind` to every cell that holds one of `having` and none of `excluding`.
    void addPropertyForPropertys(TileConst kind, std::initializer_list<TileConst> having,
                                 std::initializer_list<TileConst> excluding);

    /// The names of the level's targets, each an order kind and subtype joined by "_".
    std::vector<std::string> getTargetList() const;

    int addTime = 5;
    int replaceColorMaxNum = 0;
    int pm25 = 0;
    std::vector<Roost> roosts;
    IntGrid seaAnimalMap;
    IntGrid seaFlagMap;
    TileGrid tileGrid;
    IntGrid specialAnimalMap;
    std::string gameModeName;
    int numberOfColours = 0;
    std::vector<int> scoreTargets;
    int randomSeed = 0;
    std::vector<CellPair> portals;
    std::vector<CellPair> transPortals;
    std::vector<CellPair> hidePortals;
    std::vector<CellPair> wormHoles;
    int levelId = 0;
    std::vector<DropRule> dropRules;
    int moveLimit = 0;
    int timeLimit = 0;
    std::vector<Order> orderList{};
    int ingredients = 0;
    int numIngredientsOnScreen = 1;
    int ingredientSpawnDensity = 15;
    TileGrid digTileGrid{};
    int clearTargetLayers = 5;
    int balloonFrom = 0;
    int addMoveBase = 0;
    bool hasDropDownUFO = false;
    int rabbitInitNum = 0;
    int honeys = 0;
    int chargeBombEnergy = 0;
    std::map<int, CannonRule> cannonRules;
};
