#include "board/rules/falling/FallingItemLogic.h"

#include "board/GameBoardLogic.h"
#include "board/rules/falling/FallingColumns.h"
#include "board/rules/falling/FallingItemExecutorLogic.h"
#include "board/rules/falling/ProductItemLogic.h"

namespace {

constexpr int kFallTimeLimit = 3000;  // frames
constexpr float kOneCell = kCellSize;

bool isItemHasGameItemCanFalling(const GameBoardLogic& board, IntCoord pos) {
    using enum GameItemStatusType;
    const GameItemData* item = board.getGameItemAt(pos);
    return item && item->isUsed && !item->isEmpty && !item->isBlocked && !item->specialUsed &&
           item->fallingTargetPos == kNoCell && !item->is(GameItemType::None) && !item->isLamp() &&
           isOneOf(item->itemStatus, Idle, Falling, Landed);
}

/// Gives the cell at `to` its next item, as one that is still on its way from `from`.
GameItemData& receive(GameBoardLogic& board, const GameItemData& source, IntCoord from, IntCoord to) {
    FallingItemExecutorLogic::dropFallInto(board, to);
    GameItemData& item = board.itemAt(to);
    item.getAnimalLikeDataFrom(source, true);
    item.fallingTargetPos = to;
    item.fallingSourcePos = from;
    item.itemStatus = GameItemStatusType::Falling;
    item.isHalfOver = false;
    item.isEmpty = false;
    return item;
}

void queueFall(GameBoardLogic& board, GameItemActionType type, IntCoord first, IntCoord second) {
    const int frames =
        type == GameItemActionType::FallDiagonal ? FallingItemExecutorLogic::kSlideFrames : kFallTimeLimit;
    board.addFallingAction(GameBoardActionDataSet::create(type, static_cast<float>(frames), first, second)).phase =
        phase::kPass;
}

/// Starts the item at `from` towards `to`, if it can move. Returns it in its new cell, or null.
GameItemData* tryMove(GameBoardLogic& board, GameItemActionType type, IntCoord from, IntCoord to) {
    if (!isItemHasGameItemCanFalling(board, from)) return nullptr;
    GameItemData& item = receive(board, board.itemAt(from), from, to);
    board.itemAt(from).cleanAnimalLikeData();
    queueFall(board, type, from, to);
    return &item;
}

bool tryFallFromAbove(GameBoardLogic& board, IntCoord pos) {
    GameItemData* item = tryMove(board, GameItemActionType::FallStraight, neighbour(pos, TileSide::Top), pos);
    if (!item) return false;
    // It keeps its speed and what it overshot the last cell by, so that a long fall shows no stops.
    item->offsetX = 0;
    item->offsetY += kOneCell;
    return true;
}

bool trySlideFromCorner(GameBoardLogic& board, IntCoord pos, TileSide side) {
    GameItemData* item = tryMove(board, GameItemActionType::FallDiagonal, upperCorner(pos, side), pos);
    if (!item) return false;
    item->offsetX = side == TileSide::Left ? -kOneCell : kOneCell;
    item->offsetY = kOneCell;
    item->fallingSpeed = 0;
    return true;
}

/// When both corners have an item to give, chance decides.
bool trySlideFromEitherCorner(GameBoardLogic& board, IntCoord pos) {
    const auto offers = [&](TileSide side) {
        return isItemHasGameItemCanFalling(board, upperCorner(pos, side)) &&
               FallingColumns::canFallingFromCorner(board, pos, side);
    };
    const bool left = offers(TileSide::Left);
    const bool right = offers(TileSide::Right);
    if (!left && !right) return false;
    const bool takeLeft = left && (!right || board.services().outcomes().below(2) == 0);
    return trySlideFromCorner(board, pos, takeLeft ? TileSide::Left : TileSide::Right);
}

void produce(GameBoardLogic& board, IntCoord pos) {
    // A new item comes from no cell, but it needs a source so that its cell no longer counts as vacant.
    constexpr IntCoord kFromProducer{0, 0};
    GameItemData& item = receive(board, ProductItemLogic::product(board, pos), kFromProducer, pos);

    const IntCoord below = neighbour(pos, TileSide::Bottom);
    const GameItemData* leader = board.getGameItemAt(below);
    item.enterOffset = leader && leader->offsetY != 0 ? leader->offsetY : kOneCell;
    item.offsetY = item.enterOffset;
    item.isEnteringClip = true;
    queueFall(board, GameItemActionType::FallFromProducer, pos, below);
}

/// A producer makes nothing while its column still holds items above it.
bool tryFeedProducer(GameBoardLogic& board, IntCoord pos) {
    const FallingColumn* column = FallingColumns::getFallingColumnByPos(board, pos);
    for (int row = column ? column->startRow : pos.row; row < pos.row; ++row) {
        if (!board.itemAt({row, pos.col}).isEmpty) return tryFallFromAbove(board, pos);
    }
    produce(board, pos);
    return true;
}

bool tryGetFallingFromPass(GameBoardLogic& board, IntCoord pos) {
    if (!fedByPortal(board.fallingHelpMap[pos])) return false;
    const IntCoord entrance = board.cellAt(pos).getPortalEnter();
    // Portals and slides can form a ring, and items would chase a gap in it for ever. Once round is all they get.
    if (board.itemAt(entrance).portalsPassed.contains(entrance)) board.shutPortals.insert(entrance);
    if (board.shutPortals.contains(entrance)) return false;
    GameItemData* item = tryMove(board, GameItemActionType::FallThroughPortal, entrance, pos);
    if (!item) return false;
    item->portalsPassed.insert(entrance);
    item->fallingSpeed = board.services().fallSpeeds().passStartSpeed;
    item->offsetX = 0;
    item->offsetY = item->enterOffset = kOneCell;
    board.itemAt(entrance).exitOffset = 0;
    return true;
}

/// Rings stay shut until the next turn breaks something, so that nothing moves under specials that are being swapped.
void reopenPortals(GameBoardLogic& board) {
    if (board.destroyActionList.empty() || !std::exchange(board.portalsToReopen, false)) return;
    board.shutPortals = {};
    for (GameItemData& item : board.gameItemMap) item.portalsPassed = {};
}

bool tryGetFallingStraight(GameBoardLogic& board, IntCoord pos) {
    const FallingSourceType type = board.fallingHelpMap[pos];
    if (type == FallingSourceType::Product) return tryFeedProducer(board, pos);
    if (!fedFromTop(type)) return false;
    if (tryFallFromAbove(board, pos)) return true;

    // A lamp never falls, though it is no blocker: the cell under it is fed round it, from the left if possible.
    if (!board.itemAt(neighbour(pos, TileSide::Top)).isLamp()) return false;
    for (TileSide side : {TileSide::Left, TileSide::Right}) {
        if (fedFromCorner(type, side) && trySlideFromCorner(board, pos, side)) return true;
    }
    return false;
}

bool tryGetFallingDiagonal(GameBoardLogic& board, IntCoord pos) {
    using enum FallingSourceType;
    return isOneOf(board.fallingHelpMap[pos], LeftUp, RightUp, LeftRightUp) && trySlideFromEitherCorner(board, pos);
}

/// Lets one item slide sideways into the empty top of a column that nothing feeds from above.
bool tryGetFallingSnowSlide(GameBoardLogic& board, const FallingColumn& column) {
    for (IntCoord pos = column.top(); pos.row <= column.lastRow() && FallingColumns::isVacant(board, pos); ++pos.row) {
        if (trySlideFromEitherCorner(board, pos)) return true;
    }
    return false;
}

/// Going up each column, a cell that one fall empties is fed in the same pass.
template <typename Feed>
bool feedVacantCells(GameBoardLogic& board, Feed feed) {
    bool started = false;
    for (int col = 0; col < kBoardSize; ++col) {
        for (int row = kBoardSize - 1; row >= 0; --row) {
            if (FallingColumns::isVacant(board, {row, col})) started |= feed(board, {row, col});
        }
    }
    return started;
}

/// An item that stopped to wait for room is left hanging when that room is filled from elsewhere, and so is one that
/// survived a hit in mid-air. Once nothing else moves or breaks, they land where they are.
bool landStrandedItems(GameBoardLogic& board) {
    if (!board.fallingActionList.empty() || !board.destroyActionList.empty()) return false;
    bool landed = false;
    for (GameItemData& item : board.gameItemMap) {
        const bool displaced = item.isIdle() && (item.offsetX != 0 || item.offsetY != 0);
        if (item.itemStatus != GameItemStatusType::Falling && !displaced) continue;
        FallingItemExecutorLogic::land(item);
        landed = true;
    }
    return landed;
}

}  // namespace

void FallingItemLogic::preUpdateHelpMap(GameBoardLogic& board) {
    FallingColumns::buildFallingColumns(board);
    for (IntCoord pos : kAllCells) board.fallingHelpMap[pos] = FallingColumns::getPosFallingSourceType(board, pos);
}

bool FallingItemLogic::FallingGameItemCheck(GameBoardLogic& board) {
    reopenPortals(board);
    bool started = feedVacantCells(board, tryGetFallingFromPass);
    started |= feedVacantCells(board, tryGetFallingStraight);
    started |= feedVacantCells(board, tryGetFallingDiagonal);
    for (const FallingColumn& column : FallingColumns::getFCNeedSnowSlide(board)) {
        started |= tryGetFallingSnowSlide(board, column);
    }
    return started || landStrandedItems(board);
}

Landing FallingItemLogic::checkStopFallingDown(const GameBoardLogic& board, IntCoord pos) {
    const FallingColumn* column = FallingColumns::getFallingColumnByPos(board, pos);
    if (!column || pos.row == kBoardSize - 1) return Landing::Lands;

    for (IntCoord below = pos; below.row <= column->lastRow(); ++below.row) {
        if (board.itemAt(below).isEmpty) return Landing::FallsOn;
        if (board.itemAt(below).isLamp()) return Landing::Lands;  // It will not make way, whatever lies under it.
    }

    const GameBoardData& last = board.cellAt(column->bottom());
    if (!last.hasPortalEnter()) return Landing::Lands;
    const FallingColumn* beyond = FallingColumns::getFallingColumnByPos(board, last.getPortalExit());
    const bool hasRoom = beyond && FallingColumns::getNumFallingColumnEmptyTile(board, *beyond) > 0;
    return hasRoom ? Landing::WaitsForPortal : Landing::Lands;
}
