#pragma once

#include <vector>

#include "board/model/CellSet.h"
#include "board/model/Dandelion.h"
#include "board/model/ItemKinds.h"
#include "board/model/Rafflesia.h"

class RandomSource;
class TileMetaData;

/// The part of an item that travels with it when it falls or is swapped.
struct MovableItemData {
    bool isEmpty = false;
    GameItemType itemType = GameItemType::None;
    Colour color = Colour::None;
    Special special = Special::None;
    GameItemStatusType itemStatus = GameItemStatusType::Idle;

    float fallingSpeed = 0;  ///< Units a frame.
    float offsetX = 0;       ///< From the centre of its cell while it moves; up is positive.
    float offsetY = 0;
    CellSet portalsPassed;  ///< The entrances it has gone through in this turn.

    bool specialUsed = false;    ///< Its special has gone off already.
    bool matchedInPass = false;  ///< A detonation took it in the current pass.
    IntCoord bombFromPos;        ///< The detonation that last reached it.
    int butterflyAimCount = 0;   ///< Hits promised to it by butterflies in flight.
    int hitStepStamp = 0;        ///< The move in which it was last hit.

    TileConst lock = TileConst::None;
    TileConst chest = TileConst::None;
    TileConst furball = TileConst::None;
    bool furballPinned = false;
    Dandelion dandelion;

    TileConst snow = TileConst::None;
    TileConst coin = TileConst::None;
    TileConst gunKind = TileConst::None;
    TileConst lampKind = TileConst::None;
    int lampLevel = 0;
    int digJewelLevel = 0;
    int digGroundLevel = 0;
    int hitPoints = 0;  ///< Of a black cute ball.
    int batteryCharge = 0;
    int ingredientType = 0;  ///< Which of the two pictures.
};

/// What stands on a cell, with the covers on top of it. The record stays in its slot for the whole level and its
/// contents move; the predicates are how the rules ask what may happen to it.
struct GameItemData : MovableItemData {
    static constexpr int kFullLampLevel = 3;
    static constexpr int kBlackCuteBallHitPoints = 2;
    static constexpr int kIngredientLooks = 2;

    IntCoord position{0, 0};
    bool isUsed = false;     ///< Its cell is part of the board.
    bool isBlocked = false;  ///< It cannot move, and nothing falls through it.
    bool isUnderFlipFloor = false;
    bool needUpdate = false;   ///< The view clears these two once it has caught up.
    bool forceUpdate = false;  ///< The view must rebuild it from nothing.

    GameItemType previousType = GameItemType::None;  ///< Before a match merged it into a special.
    Rafflesia rafflesia;
    bool digHitArmed = true;
    int dandelionMark = 0;             ///< A seed is on its way to it.
    int timeValue = 0;                 ///< The seconds that a time piece adds.
    std::vector<IntCoord> coverCells;  ///< The match that made this special: its blast spares the ice there.

    IntCoord fallingTargetPos;  ///< Its own cell while it moves in.
    IntCoord fallingSourcePos;
    bool isEnteringClip = false;  ///< It is coming out of a producer or a portal.
    bool isHalfOver = true;       ///< It is within half a cell of its target.
    float enterOffset = 0;        ///< Still to travel out of a producer or a portal.
    float exitOffset = 0;         ///< Travelled into a portal.

    /// `looks` picks the picture of an ingredient.
    void initByConfig(const TileMetaData& tile, int batteryEnergy, RandomSource& looks);
    /// Takes colour and special from a value of the level's "specialAnimalMap".
    void initByAnimalDef(int definition);
    static Colour colourOfAnimalDef(int definition);

    /// The item without the marks that belong to its slot.
    GameItemData copy() const;
    void getAnimalLikeDataFrom(const GameItemData& source, bool update);
    /// Empties the slot.
    void cleanAnimalLikeData();
    void changeItemType(Colour newColour, Special newSpecial);
    void changeToVenom();
    void addLock();
    void clearRafflesia();
    void needForceUpdate() { needUpdate = forceUpdate = true; }

    /// Moves on to a status if the present one allows it: a matched item can only be destroyed, a landed one cannot
    /// fall again until it has been idle, and so on.
    void addItemStatus(GameItemStatusType status);
    /// Works `isBlocked` out again and returns whether it changed. A dig block with no level left is removed.
    bool checkBlock();

    bool is(GameItemType type) const { return itemType == type; }
    bool isIdle() const { return itemStatus == GameItemStatusType::Idle; }
    bool isLamp() const { return is(GameItemType::MagicLamp); }
    bool isFullyCharged() const { return lampLevel >= kFullLampLevel; }
    bool isNormalAnimal() const { return is(GameItemType::Piece) && special == Special::None; }
    bool isColorful() const {
        using enum GameItemType;
        return isOneOf(itemType, Piece, Crystal, Gift, Balloon, Token, MagicLamp, TimePiece, LastingPiece, Butterfly,
                       Life);
    }
    bool isPermanentBlocker() const;

    bool hasChest() const { return tiles::kChests.contains(chest); }
    bool hasLock() const { return lock == TileConst::Lock; }
    bool hasFurball() const { return tiles::kFurballs.contains(furball); }
    bool hasDandelion() const { return !dandelion.empty(); }
    bool isAvailable() const { return !isUnderFlipFloor; }
    /// Nothing lies on top of it.
    bool isFree() const { return isInView() && !hasLock(); }
    bool isFurballMoveable() const;

    bool canBeSwap() const;
    bool isRefreshable() const;
    bool canEffectLightUp() const;
    bool canBeEffectByHammer() const;

    bool isMatchable() const;
    bool canBeCoverByMatch() const;
    bool canBeEliminateByMatch() const { return !hasLock() && canBeMixToSpecialByMatch(); }
    bool canBeMixToSpecialByMatch() const { return !isLamp() && !is(GameItemType::LastingPiece); }

    bool specialCoverEnable() const;
    bool canBeEliminateBySpecial() const;
    bool isQuestionMarkcanBeDestroy() const { return isFree(); }

    // A "bird" is a colour bomb, and "bird bird" two of them swapped together.
    bool canBeCoverByBirdAnimal() const;
    bool canBeEliminateByBirdAnimal() const;
    bool isItemCanBeCoverByBirdBrid() const;
    bool isItemCanBeEliminateByBridBird() const;
    bool isBlockerCanBeCoverByBirdBrid() const;

    // What it counts as in the score of a match.
    bool canBeComboNum() const { return isNormalAnimal(); }
    bool canBeComboNumCrystal() const { return is(GameItemType::Crystal) || previousType == GameItemType::Crystal; }
    bool canBeComboNumBalloon() const { return is(GameItemType::Balloon) && special == Special::None; }

    /// The hits that its chest, furball and lock take.
    int getTopCanBeBrokenTimes() const;
    /// The hits that it takes itself.
    int getItemCanBeBrokenTimes() const;
    int getItemLevel() const;
    int getItemMaxLevel() const { return isLamp() ? kFullLampLevel : 1; }

private:
    /// Nothing hides it. A lock does not: a locked piece still matches.
    bool isInView() const { return isAvailable() && !hasFurball() && !hasDandelion() && !hasChest(); }
};
