/*
 * Turns the raw data of a level file into the settings that the board reads. Fields used by every
 * mode are copied first, with tiles unpacked and roosts parsed, and then those of the level's own
 * mode are added. The queries work on the unpacked tile grid and on the mode, which is looked up
 * from its name at each call.
 */
#include "board/levels/LevelConfig.h"

#include <algorithm>

#include "board/levels/LevelMapManager.h"
#include "board/levels/LevelNames.h"

namespace {

/// A roost's "any", as the level file may write it.
constexpr int kAnyRoostKey = 10000;

/// "type_colour_seeds", or "type_seeds" for any colour. Anything shorter is passed over.
std::vector<Roost> parseRoosts(const std::vector<std::string>& texts) {
    // 0 is what the board reads as "any", so "10000_3_5" becomes {0, 3, 5}. The short form "2_5"
    // becomes {2, 0, 5}, and numbers after the third are ignored.
    const auto key = [](int number) { return number == kAnyRoostKey ? 0 : number; };
    std::vector<Roost> roosts;
    for (const auto& text : texts) {
        const auto numbers = numbersOfName(text);
        if (numbers.size() == 2) roosts.push_back({numbers[0], 0, numbers[1]});
        if (numbers.size() > 2) roosts.push_back({key(numbers[0]), key(numbers[1]), numbers[2]});
    }
    return roosts;
}

void loadModeSettings(LevelConfig& config, const LevelGameData& data) {
    // Depends on `gameModeName`, so the config must have its common fields before this runs.
    const GameModeId mode = config.gameMode();
    // Settings of other modes are left at their defaults even if the file gives them. An order
    // list in a dig level, for instance, is not taken over.
    if (isOneOf(mode, GameModeId::Order, GameModeId::SeaOrder, GameModeId::Boss)) {
        config.orderList = data.orderList;
    } else if (isDigMode(mode)) {
        config.digTileGrid = TileMetaData::convertArrayFromBitToTile(data.digTileMap);
        config.clearTargetLayers = data.clearTargetLayers;
    } else if (mode == GameModeId::DropDown) {
        config.ingredients = data.ingredients;
        config.numIngredientsOnScreen = data.numIngredientsOnScreen;
        config.ingredientSpawnDensity = data.ingredientSpawnDensity;
    }
}

}  // namespace

LevelConfig LevelConfig::create(int levelId, const LevelGameData& data) {
    LevelConfig config{
        .replaceColorMaxNum = data.replaceColorMaxNum,
        .pm25 = data.pm25,
        .roosts = parseRoosts(data.roosts),
        .seaAnimalMap = data.seaAnimalMap,
        .seaFlagMap = data.seaFlagMap,
        .tileGrid = TileMetaData::convertArrayFromBitToTile(data.tileMap),
        .specialAnimalMap = data.specialAnimalMap,
        .gameModeName = data.gameModeName,
        .numberOfColours = data.numberOfColours,
        .scoreTargets = data.scoreTargets,
        .randomSeed = data.randomSeed,
        .portals = data.portals,
        .transPortals = data.transPortals,
        .hidePortals = data.hidePortals,
        .wormHoles = data.wormHoles,
        .levelId = levelId,
        .dropRules = data.dropRules,
        .moveLimit = data.moveLimit,
        .timeLimit = data.timeLimit,
        .balloonFrom = data.balloonFrom,
        .addMoveBase = data.addMoveBase,
        .hasDropDownUFO = data.hasDropDownUFO,
        .rabbitInitNum = data.rabbitInitNum,
        .honeys = data.honeys,
        .chargeBombEnergy = data.chargeBombEnergy,
        .cannonRules = data.cannonRules,
    };
    // A zero or negative value in the file leaves the config's default in place.
    if (data.addTime > 0) config.addTime = data.addTime;
    loadModeSettings(config, data);
    return config;
}

int LevelConfig::specialAnimalAt(IntCoord cell) const {
    // The map may have fewer rows than the board, and its rows may differ in length, so a cell it
    // does not reach gives 0. Only the upper ends are tested; the row and column must not be
    // negative.
    const bool given = cell.row < std::ssize(specialAnimalMap) && cell.col < std::ssize(specialAnimalMap[cell.row]);
    return given ? specialAnimalMap[cell.row][cell.col] : 0;
}

GameModeId LevelConfig::gameMode() const {
    return LevelMapManager::getLevelGameModeByName(gameModeName);
}

int LevelConfig::sumPropertysCount(std::initializer_list<TileConst> kinds) const {
    int count = 0;
    for (const auto& row : tileGrid) {
        // Adds a yes or no per cell, so one that holds two of the kinds counts once.
        // `GameBoardLogic::checkOrder` relies on this when it subtracts the cells that never turn
        // gold.
        for (const auto& cell : row) count += cell.hasAnyOfProperty(kinds);
    }
    return count;
}

void LevelConfig::addPropertyForPropertys(TileConst kind, std::initializer_list<TileConst> having,
                                          std::initializer_list<TileConst> excluding) {
    for (auto& row : tileGrid) {
        for (auto& cell : row) {
            // A cell needs at least one of `having`, and a single one of `excluding` is enough to
            // rule it out. The grid is changed in place, so counts taken afterwards include the
            // new property.
            if (cell.hasAnyOfProperty(having) && !cell.hasAnyOfProperty(excluding)) cell.setTileData(kind);
        }
    }
}

std::vector<std::string> LevelConfig::getTargetList() const {
    switch (gameMode()) {
        case GameModeId::Order: {
            // Only this mode takes its targets from the level's own list, in the order given
            // there. The modes below have one fixed target each, and any other mode gives an empty
            // list.
            std::vector<std::string> names;
            for (const Order& order : orderList) names.push_back(order.k);
            return names;
        }
        case GameModeId::LightUp: return {nameOf(order::kIce)};
        case GameModeId::DigMove: return {nameOf(order::kDigJewel)};
        case GameModeId::DropDown: return {nameOf(order::kIngredient)};
        case GameModeId::SeaOrder: return {nameOf(order::kSeaAnimal)};
        default: return {};
    }
}
