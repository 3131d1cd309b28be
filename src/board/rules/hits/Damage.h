#pragma once

#include "board/model/ActionKinds.h"
#include "board/model/TileSide.h"

class GameBoardActionDataSet;
class GameBoardLogic;

/// What things are worth when they take a hit, before any multiplier.
namespace points {
inline constexpr int kPiece = 10;
inline constexpr int kCrystal = 100;
inline constexpr int kBlocker = 100;  ///< A lock, a layer, a fence: whatever has no entry of its own.
inline constexpr int kBlastedMoss = 10;
inline constexpr int kChestLevel = 10;
inline constexpr int kBlackCuteBall = 5;
inline constexpr int kDandelionLevel = 400;
inline constexpr int kRafflesiaLevel = 500;
inline constexpr int kSand = 1000;
inline constexpr int kDigJewel = 1500;

constexpr int scaled(int base, float multiplier) {
    return static_cast<int>(multiplier * static_cast<float>(base));
}
}  // namespace points

/// How each floor, cover and blocker takes a hit: the change to the board and the record that shows it.
/// Which of them a hit reaches, and what it pays, is for `MatchCoverLogic` and `SpecialCoverLogic` to say.
/// Each function expects its subject to be at `pos`; `score` is paid and shown there.
namespace damage {

using Record = GameBoardActionDataSet;

/// Queues a record on the destroy list.
Record& addRecord(GameBoardLogic& board, GameItemActionType type, int frames, IntCoord pos);
/// Queues the `BreakItem` record of the item at `pos`. `gone` says that this hit was its last.
Record& breakItem(GameBoardLogic& board, IntCoord pos, int frames, bool gone);

void ice(GameBoardLogic& board, IntCoord pos);
void sand(GameBoardLogic& board, IntCoord pos);
void honeyPuddle(GameBoardLogic& board, IntCoord pos);
void moss(GameBoardLogic& board, IntCoord pos);
void fence(GameBoardLogic& board, IntCoord pos, TileSide side);
/// Starts a gold floor, if the cell can take one.
void layGold(GameBoardLogic& board, IntCoord pos);

void lock(GameBoardLogic& board, IntCoord pos, int score);
void chest(GameBoardLogic& board, IntCoord pos, int levels, int score);
void greyFurball(GameBoardLogic& board, IntCoord pos, int score);
void dandelion(GameBoardLogic& board, IntCoord pos, int levels);
/// `pos` is any part of the flower.
void rafflesia(GameBoardLogic& board, IntCoord pos);
IntCoord rafflesiaRoot(const GameBoardLogic& board, IntCoord pos);

void snow(GameBoardLogic& board, IntCoord pos, int layers, int score);
void venom(GameBoardLogic& board, IntCoord pos, int score);
/// Only the last level pays.
void coin(GameBoardLogic& board, IntCoord pos, int score);
void honeyJar(GameBoardLogic& board, IntCoord pos, int score);
void blackCuteBall(GameBoardLogic& board, IntCoord pos, int hits, int score);
void battery(GameBoardLogic& board, IntCoord pos);
Record& chameleon(GameBoardLogic& board, IntCoord pos);
/// Raises a lamp that is not full yet.
void lamp(GameBoardLogic& board, IntCoord pos, bool gold);
/// A butterfly piece or a life piece, both of which fly off.
void flyer(GameBoardLogic& board, IntCoord pos, bool gold);

}  // namespace damage
