/*
 * Sets up the item of a cell from its level tile, changes it during play, and answers what may be
 * done to it. `initByConfig` must run before `initByAnimalDef`, which reads the type to decide
 * whether a colour and a special apply. `isBlocked` is a stored result: after a direct change to a
 * field behind it, such as a dig level, `checkBlock` has to run again. Among the predicates only
 * `canEffectLightUp`, and through it `canBeSwap`, reads that flag; the others look at the type,
 * status and covers themselves.
 */
#include "board/model/GameItemData.h"

#include <algorithm>

#include "board/levels/TileMetaData.h"
#include "board/model/RandomSource.h"

namespace {

using Type = GameItemType;

struct ItemSource {
    TileRange kinds;
    GameItemType type;
};

constexpr TileRange only(TileConst kind) {
    return {kind, kind};
}

// When a cell holds several of these, the first one decides.
constexpr ItemSource kItemSources[] = {
    {only(TileConst::Crystal), Type::Crystal},
    {only(TileConst::Ingredient), Type::Ingredient},
    {only(TileConst::Venom), Type::Venom},
    {tiles::kDigGround, Type::DigGround},
    {tiles::kDigJewels, Type::DigJewel},
    {only(TileConst::PoisonBottle), Type::PoisonBottle},
    {only(TileConst::BlackCuteBall), Type::BlackCuteBall},
    {only(TileConst::Crown), Type::Crown},
    {only(TileConst::Butterfly), Type::Butterfly},
    {only(TileConst::Life), Type::Life},
    {only(TileConst::Chameleon), Type::Chameleon},
    {only(TileConst::Battery), Type::Battery},
    {tiles::kSnow, Type::Snow},
    {tiles::kCoins, Type::Coin},
    {only(TileConst::Explorer), Type::Explorer},
    {only(TileConst::ExplorerGoal), Type::ExplorerGoal},
    {tiles::kLamps, Type::MagicLamp},
    {tiles::kGuns, Type::Gun},
    {only(TileConst::Piece), Type::Piece},
};

// Only the field that belongs to the chosen type is written. `kind` is the tile kind that was
// found, so one type can carry its level or variant with it.
void takeType(GameItemData& item, GameItemType type, TileConst kind, int batteryEnergy, RandomSource& looks) {
    item.itemType = type;
    item.isEmpty = false;
    item.isBlocked = isOneOf(type, Type::Venom, Type::DigGround, Type::DigJewel, Type::PoisonBottle, Type::Battery,
                             Type::Snow, Type::Gun);
    switch (type) {
        // The only draw from `looks`, so a tile without an ingredient leaves the random sequence
        // where it was.
        case Type::Ingredient: item.ingredientType = looks.below(GameItemData::kIngredientLooks); break;
        case Type::DigGround: item.digGroundLevel = tiles::kDigGround.levelOf(kind); break;
        case Type::DigJewel: item.digJewelLevel = tiles::kDigJewels.levelOf(kind); break;
        case Type::BlackCuteBall: item.hitPoints = GameItemData::kBlackCuteBallHitPoints; break;
        case Type::Battery: item.batteryCharge = batteryEnergy; break;
        case Type::Snow: item.snow = kind; break;
        case Type::Coin: item.coin = kind; break;
        case Type::MagicLamp: item.lampKind = kind; break;
        case Type::Gun: item.gunKind = kind; break;
        default: break;
    }
}

// Runs after `takeType`, because a cover may overrule what the item alone decided about being
// empty or blocked.
void takeCovers(GameItemData& item, const TileMetaData& tile) {
    item.rafflesia.setState(tile.getProperty(tiles::kRafflesia));
    if (!item.rafflesia.empty()) item.rafflesia.setType(Rafflesia::Type::Root);
    item.furball = tile.getProperty(tiles::kFurballs);
    item.lock = tile.getProperty(TileConst::Lock);
    item.chest = tile.getProperty(tiles::kChests);
    item.dandelion.setState(tile.getProperty(TileConst::Dandelion));
    item.isUnderFlipFloor = tile.hasProperty(TileConst::FlipFloorCovering);
    // Replaces whatever type the table gave, and has to come before the test for a honey jar
    // below.
    if (tile.hasProperty(TileConst::HoneyJar)) item.itemType = Type::HoneyJar;

    const bool isHeld = item.hasLock() || item.hasChest() || item.hasDandelion();
    // Only ever raises the flag, so a block set by `takeType` stays. A furball fills the cell but
    // does not block it.
    if (isHeld) item.isBlocked = true;
    if (isHeld || item.hasFurball() || item.is(Type::HoneyJar)) item.isEmpty = false;
}

/// The first of the choices whose number is a set bit of the definition, else the zero value.
template <typename Choices>
auto lowestBitOf(int definition, const Choices& choices) {
    // The choices are listed in rising order, so the first hit is the lowest bit. For 136 (8 +
    // 128), bits 3 and 7 are set: the colours yield Yellow and the specials yield RowBlaster.
    const auto found =
        std::ranges::find_if(choices, [&](auto choice) { return (definition >> static_cast<int>(choice) & 1) != 0; });
    return found != choices.end() ? *found : typename Choices::value_type{};
}

// Destroyed and BombFiring let nothing follow, so leaving them takes a direct write to
// `itemStatus`. Matched and Hit cannot replace each other: whichever comes first stays until
// Destroyed.
bool mayFollow(GameItemStatusType current, GameItemStatusType next) {
    using enum GameItemStatusType;
    const bool isTaken = isOneOf(next, Matched, Hit, Destroyed);
    switch (current) {
        case Idle: return true;
        case Matched:
        case Hit: return next == Destroyed;
        case Falling: return isTaken || next == FallingFurther || next == Landed;
        case FallingFurther: return isTaken || next == Landed;
        case Landed: return isTaken;
        default: return false;
    }
}

/// The coloured items that any blast removes.
bool playsAsPiece(GameItemType type) {
    return isOneOf(type, Type::Piece, Type::Crystal, Type::Gift, Type::Balloon, Type::Token, Type::TimePiece,
                   Type::Butterfly);
}

}  // namespace

// Expects a newly made item: colour, levels and `isBlocked` are not reset when the tile has
// nothing to say about them.
void GameItemData::initByConfig(const TileMetaData& tile, int batteryEnergy, RandomSource& looks) {
    position = tile.position();
    isUsed = !tile.hasProperty(TileConst::NoTile);
    isEmpty = tile.hasProperty(TileConst::Empty);
    for (const ItemSource& source : kItemSources) {
        const TileConst kind = tile.getProperty(source.kinds);
        if (kind == TileConst::None) continue;
        takeType(*this, source.type, kind, batteryEnergy, looks);
        // Without this stop a later entry would overwrite the type while the fields of the earlier
        // one stayed set.
        break;
    }
    takeCovers(*this, tile);
}

void GameItemData::initByAnimalDef(int definition) {
    // A battery is not among the colourful types but carries a colour all the same.
    if (isColorful() || is(Type::Battery)) color = colourOfAnimalDef(definition);
    if (is(Type::Piece)) special = lowestBitOf(definition, kSpecials);
}

Colour GameItemData::colourOfAnimalDef(int definition) {
    return lowestBitOf(definition, kColours);
}

GameItemData GameItemData::copy() const {
    GameItemData result = *this;
    result.forceUpdate = false;
    result.previousType = Type::None;
    result.exitOffset = 0;
    result.butterflyAimCount = 0;
    result.dandelionMark = 0;
    return result;
}

void GameItemData::getAnimalLikeDataFrom(const GameItemData& source, bool update) {
    // Assigns only the movable part. Position, `isBlocked`, the rafflesia and the falling data
    // remain those of this slot, so a lock or chest that comes along does not update `isBlocked`
    // here.
    static_cast<MovableItemData&>(*this) = source;
    needUpdate = update;
}

void GameItemData::cleanAnimalLikeData() {
    static_cast<MovableItemData&>(*this) = MovableItemData();
    // Must follow the reset, since a default `MovableItemData` counts as not empty.
    isEmpty = true;
    digHitArmed = true;
    needUpdate = true;
}

// Leaves `itemType` alone; a caller that wants another type sets it as well, as `changeToVenom`
// does.
void GameItemData::changeItemType(Colour newColour, Special newSpecial) {
    color = newColour;
    special = newSpecial;
    isEmpty = false;
}

void GameItemData::changeToVenom() {
    changeItemType(Colour::None, Special::None);
    itemType = Type::Venom;
    isBlocked = true;
}

void GameItemData::addLock() {
    lock = TileConst::Lock;
    isBlocked = true;
}

void GameItemData::clearRafflesia() {
    rafflesia.clear();
    isBlocked = false;
}

void GameItemData::addItemStatus(GameItemStatusType status) {
    // A status that may not follow is dropped without notice, so callers cannot tell from the call
    // whether it took effect.
    if (mayFollow(itemStatus, status)) itemStatus = status;
}

bool GameItemData::checkBlock() {
    const bool inChest = chest != TileConst::None;  // One that is opening still holds its item.
    const bool wasBlocked = isBlocked;
    // Dig blocks count by their level and not by their type. One whose level has dropped from 1 to
    // 0 therefore no longer blocks, and is emptied below unless a cover still holds it.
    isBlocked = hasDandelion() || inChest || hasLock() || digJewelLevel > 0 || digGroundLevel > 0 || isUnderFlipFloor ||
                isPermanentBlocker() ||
                isOneOf(itemType, Type::Snow, Type::Venom, Type::Boulder, Type::Rafflesia, Type::Explorer,
                        Type::ExplorerGoal, Type::Battery, Type::Gun);
    if (isBlocked) {
        isUsed = true;
    } else if (is(Type::DigGround) || is(Type::DigJewel)) {
        itemType = Type::None;
        // Written directly, because `addItemStatus` would refuse the way back from Hit or Matched
        // to Idle.
        itemStatus = GameItemStatusType::Idle;
        isEmpty = true;
    }
    return isBlocked != wasBlocked;
}

bool GameItemData::isPermanentBlocker() const {
    return isOneOf(itemType, Type::PoisonBottle, Type::Bramble, Type::Pillar);
}

bool GameItemData::isFurballMoveable() const {
    return furball == TileConst::GreyFurball || (furball == TileConst::BlackFurball && !furballPinned);
}

bool GameItemData::canBeSwap() const {
    return canEffectLightUp() && isIdle() &&
           !isOneOf(itemType, Type::BlackCuteBall, Type::Explorer, Type::ExplorerGoal);
}

bool GameItemData::isRefreshable() const {
    return isUsed && isNormalAnimal() && isFree();
}

bool GameItemData::canEffectLightUp() const {
    // A lamp passes even with `isBlocked` set, but `isFree` still turns it away under a lock,
    // furball, chest, dandelion or flip floor.
    return isUsed && !isEmpty && (!isBlocked || isLamp()) && isFree();
}

bool GameItemData::canBeEffectByHammer() const {
    // A chest is tested first, so it can be struck whatever type lies inside.
    return hasChest() ||
           (isAvailable() && !isOneOf(itemType, Type::None, Type::Ingredient, Type::PoisonBottle, Type::Pillar));
}

bool GameItemData::isMatchable() const {
    // A lock does not matter here. A colour bomb is left out because it joins no match by colour.
    return isUsed && isColorful() && isInView() && special != Special::ColourBomb;
}

bool GameItemData::canBeCoverByMatch() const {
    // Unlike `isMatchable`, this admits a colour bomb but asks for an item at rest or just landed.
    return isUsed && !isEmpty && isColorful() && isInView() && (isIdle() || itemStatus == GameItemStatusType::Landed);
}

bool GameItemData::specialCoverEnable() const {
    if (!isAvailable()) return false;
    // Past the flip floor test, not being free means a furball, dandelion, chest or lock, which is
    // enough by itself.
    return !isFree() || digGroundLevel > 0 || digJewelLevel > 0 ||
           isOneOf(itemType, Type::Snow, Type::Coin, Type::Venom, Type::BlackCuteBall, Type::Bramble, Type::Boulder,
                   Type::MagicLamp, Type::HoneyJar, Type::Butterfly, Type::Life, Type::Chameleon, Type::Battery);
}

bool GameItemData::canBeEliminateBySpecial() const {
    return !isEmpty && isFree() &&
           (playsAsPiece(itemType) || isOneOf(itemType, Type::Coin, Type::HoneyJar, Type::Life, Type::Crown));
}

bool GameItemData::canBeCoverByBirdAnimal() const {
    // A furball or a lock is no obstacle here, though either one rules out
    // `canBeEliminateByBirdAnimal`.
    return !isEmpty && isAvailable() && !hasDandelion() && !hasChest() &&
           (isColorful() || isOneOf(itemType, Type::HoneyJar, Type::Chameleon));
}

bool GameItemData::canBeEliminateByBirdAnimal() const {
    return isAvailable() && !hasFurball() && !hasLock() && !hasDandelion() && !isEnteringClip &&
           (playsAsPiece(itemType) || isOneOf(itemType, Type::HoneyJar, Type::Life, Type::Crown));
}

bool GameItemData::isItemCanBeCoverByBirdBrid() const {
    return isAvailable() && (playsAsPiece(itemType) || isOneOf(itemType, Type::Coin, Type::BlackCuteBall,
                                                               Type::HoneyJar, Type::LastingPiece, Type::Crown));
}

bool GameItemData::isItemCanBeEliminateByBridBird() const {
    // Stricter than `isItemCanBeCoverByBirdBrid`: a locked piece can be covered but not
    // eliminated.
    return isFree() && (playsAsPiece(itemType) || is(Type::Crown));
}

bool GameItemData::isBlockerCanBeCoverByBirdBrid() const {
    return isAvailable() &&
           isOneOf(itemType, Type::Snow, Type::Venom, Type::DigGround, Type::DigJewel, Type::Bramble, Type::MagicLamp);
}

int GameItemData::getTopCanBeBrokenTimes() const {
    // A chest of level 2 with a furball and a lock on the same item gives 2 + 1 + 1 = 4.
    return tiles::kChests.levelOf(chest) + (hasFurball() ? 1 : 0) + (hasLock() ? 1 : 0);
}

int GameItemData::getItemCanBeBrokenTimes() const {
    const int snowLayers = is(Type::Snow) ? tiles::kSnow.levelOf(snow) : 0;
    return tiles::kCoins.levelOf(coin) + snowLayers + (is(Type::Venom) || is(Type::HoneyJar) ? 1 : 0);
}

int GameItemData::getItemLevel() const {
    if (isLamp()) return lampLevel;
    return is(Type::Coin) ? tiles::kCoins.levelOf(coin) : 0;
}
