/*
 * Ties each key of the level file to the field that holds its value, so that reader and writer
 * walk the same list. A field without a `visit` here is neither read nor written. The order of the
 * visits is the order of the keys in written text, and it decides which of several malformed keys
 * the reader names. Records are taken by non-const reference because the reader fills them through
 * the visitor.
 */
#pragma once

#include <string_view>

#include "board/levels/LevelGameData.h"

/// The keys of the level file's objects, shared by its reader and writer.
/// `forEachKey(record, visit)` calls `visit(key, field)` for each field.
namespace level_keys {

constexpr auto kLevelId = "totalLevel";
constexpr auto kGameData = "gameData";
/// The one key that an order or a weighted item must have.
constexpr std::string_view kRequired = "v";
// The reader looks for producers "0" to "9" only, so a rule under a higher index would be written
// but not read back.
constexpr int kProducerIndexCount = 10;

void forEachKey(DropRule& rule, auto&& visit) {
    visit("thresholdSteps", rule.thresholdSteps);
    visit("itemID", rule.itemID);
    visit("maxNum", rule.maxNum);
    visit("dropTotalNum", rule.dropTotalNum);
    // The only field here whose default is not 0: without the key, one item is dropped.
    visit("dropNum", rule.dropNum);
    visit("ruleType", rule.ruleType);
}

void forEachKey(Order& order, auto&& visit) {
    visit("k", order.k);
    // A missing "v" makes the order malformed and so rejects the level, while a missing "k" just
    // leaves the name empty.
    visit("v", order.v);
}

void forEachKey(PR& share, auto&& visit) {
    visit("k", share.k);
    visit("v", share.v);
}

void forEachKey(CannonRule& rule, auto&& visit) {
    visit("PRDatas", rule.PRDatas);
    visit("PFData", rule.PFData);
}

// Used by the writer alone. The reader has its own overload for this type, because "loop" may be a
// fraction there, so a key renamed here must be renamed there too.
void forEachKey(CannonRule::FixedList& list, auto&& visit) {
    visit("kList", list.kList);
    visit("loop", list.loop);
}

void forEachKey(LevelGameData& data, auto&& visit) {
    visit("addMoveBase", data.addMoveBase);
    visit("clearTargetLayers", data.clearTargetLayers);
    visit("confidence", data.confidence);
    visit("addTime", data.addTime);
    visit("numIngredientsOnScreen", data.numIngredientsOnScreen);
    visit("ingredientSpawnDensity", data.ingredientSpawnDensity);
    visit("replaceColorMaxNum", data.replaceColorMaxNum);
    visit("timeLimit", data.timeLimit);
    visit("balloonFrom", data.balloonFrom);
    visit("hasDropDownUFO", data.hasDropDownUFO);
    visit("pm25", data.pm25);
    visit("honeys", data.honeys);
    visit("rabbitInitNum", data.rabbitInitNum);
    visit("chargeBombEnergy", data.chargeBombEnergy);
    visit("digTileMap", data.digTileMap);
    visit("digTileMap2", data.digTileMap2);
    visit("digTileSpecialAnimalMap", data.digTileSpecialAnimalMap);
    visit("dropRules", data.dropRules);
    visit("roosts", data.roosts);
    visit("gameModeName", data.gameModeName);
    visit("moveLimit", data.moveLimit);
    visit("numberOfColours", data.numberOfColours);
    // Each pair is written as [[column, row], [column, row]], entrance first.
    visit("portals", data.portals);
    visit("transPortals", data.transPortals);
    visit("hidePortals", data.hidePortals);
    visit("wormHoles", data.wormHoles);
    visit("randomSeed", data.randomSeed);
    visit("scoreTargets", data.scoreTargets);
    visit("rewardTargets", data.rewardTargets);
    visit("specialAnimalMap", data.specialAnimalMap);
    visit("tileMap", data.tileMap);
    visit("seaFlagMap", data.seaFlagMap);
    visit("seaAnimalMap", data.seaAnimalMap);
    visit("orderList", data.orderList);
    visit("ingredients", data.ingredients);
    visit("moveCollect", data.moveCollect);
    // An object, not a list, so a value of another type is malformed rather than counted as
    // missing.
    visit("cannonRules", data.cannonRules);
}

}  // namespace level_keys
