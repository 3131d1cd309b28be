// The blockers' share of GameExtandPlayLogic: crystals, venom and black cute balls.

#include <algorithm>

#include "board/flow/RefreshItemLogic.h"
#include "board/rules/features/FeatureRecord.h"
#include "board/rules/features/GameExtandPlayLogic.h"
#include "board/rules/features/SeededShuffle.h"

namespace {

using Items = std::vector<GameItemData*>;
using Colours = std::vector<Colour>;

// Bounds a search that draws at random and might otherwise never find colours that meet both
// conditions.
constexpr int kCrystalTries = 499;
// The record runs on this countdown instead of waiting for the view. FeatureActions::step marks it
// as over when one frame is left.
constexpr float kCrystalChangeFrames = 36;

// Keeps the order of the items, so an index means the same crystal in both lists.
Colours coloursOf(const Items& items) {
    Colours colours;
    for (const GameItemData* item : items) colours.push_back(item->color);
    return colours;
}

// If the list holds no other colour, the crystal keeps the one it has and nothing is drawn.
Colour colourOtherThan(GameBoardLogic& board, Colour present) {
    Colours choices = board.colorList;
    std::erase(choices, present);
    return choices.empty() ? present : board.randomObject.pick(choices);
}

/// New colours that make no run and, if that can be had, leave the player a move. Tries them out on the crystals.
Colours chooseCrystalColours(GameBoardLogic& board, const Items& crystals, const Colours& present) {
    // Kept as second best: no run, but no move either. The search goes on in the hope of a better
    // attempt.
    std::optional<Colours> firstWithoutRun;
    for (int attempt = 0; attempt < kCrystalTries; ++attempt) {
        // All crystals get their trial colour before one is checked, as neighbouring crystals can
        // form a run with each other. The choice avoids the original colour, not the one of the
        // last attempt.
        for (std::size_t i = 0; i < crystals.size(); ++i) crystals[i]->color = colourOtherThan(board, present[i]);
        const bool makesRun = std::ranges::any_of(crystals, [&](const GameItemData* crystal) {
            return board.checkMatchQuick(crystal->position, crystal->color);
        });
        if (makesRun) continue;
        if (!RefreshItemLogic::checkNeedRefresh(board)) return coloursOf(crystals);
        if (!firstWithoutRun) firstWithoutRun = coloursOf(crystals);
    }
    // If every attempt made a run, the present colours are the answer. On each way out the
    // crystals still wear trial colours, so the caller has to put the old ones back.
    return firstWithoutRun.value_or(present);
}

bool isVenomSource(const GameItemData& item) {
    return isOneOf(item.itemType, GameItemType::Venom, GameItemType::PoisonBottle) && item.isAvailable() &&
           !item.hasChest();
}

// The side is seen from the source. The position is checked first, because the target's item is
// read right after.
bool canInfect(const GameBoardLogic& board, IntCoord source, TileSide side) {
    using enum GameItemType;
    const IntCoord target = neighbour(source, side);
    if (!board.isPosValid(target) || board.isFenced(source, side)) return false;
    const GameItemData& item = board.itemAt(target);
    return item.isFree() && isOneOf(item.itemType, Piece, Crystal, Gift, TimePiece);
}

/// Venom spares these for as long as it has another choice.
bool isPrecious(const GameItemData& item) {
    return item.is(GameItemType::TimePiece) || (item.is(GameItemType::Piece) && item.special != Special::None);
}

/// What a ball may jump onto, with the one it likes best last: crystals before pieces, plain before special.
Items ballTargets(GameBoardLogic& board) {
    Items targets = board.getItems([](const GameItemData& item) {
        return !item.isEmpty && item.isFree() && isOneOf(item.itemType, GameItemType::Piece, GameItemType::Crystal);
    });
    // The shuffle decides between equals, and the stable sort keeps its order within each rank.
    // False sorts before true, so a special piece (false, false) comes first, a plain piece
    // (false, true) next and a plain crystal (true, true) last, where the caller takes from.
    shuffleFromSeed(targets, board.randomSeed);
    std::ranges::stable_sort(targets, {}, [](const GameItemData* item) {
        return std::pair(item->is(GameItemType::Crystal), item->special == Special::None);
    });
    return targets;
}

}  // namespace

int GameExtandPlayLogic::checkCrystalChangeColor(GameBoardLogic& board, const Done& done) {
    const Items crystals = board.getItems([&](const GameItemData& item) {
        return item.is(GameItemType::Crystal) && !item.hasChest() && !item.hasDandelion() &&
               board.cellAt(item.position).dyeFloor == TileConst::None;
    });
    if (crystals.empty()) return 0;

    // Has to be read before the search, which overwrites the crystals' colours.
    const Colours present = coloursOf(crystals);
    const Colours chosen = chooseCrystalColours(board, crystals, present);
    for (std::size_t i = 0; i < crystals.size(); ++i) {
        crystals[i]->color = present[i];  // The new colour arrives when the record starts.
        queueFeature(board, GameItemActionType::CrystalChange, done, crystals[i]->position, kNoCell,
                     kCrystalChangeFrames)
            .intParam = static_cast<int>(chosen[i]);
    }
    return static_cast<int>(crystals.size());
}

// Spreads by one cell at most in a call, however many sources there are.
int GameExtandPlayLogic::checkVenomSpread(GameBoardLogic& board, const Done& done) {
    // Each target with the first source that reaches it.
    std::map<IntCoord, IntCoord> common;
    std::map<IntCoord, IntCoord> precious;
    for (IntCoord source : kAllCells) {
        if (!isVenomSource(board.itemAt(source))) continue;
        for (TileSide side : kSides) {
            if (!canInfect(board, source, side)) continue;
            // The map keeps the first source for a target. If two sources touch one piece, the
            // later one in the order of kAllCells is ignored and the piece is still a single
            // choice.
            const IntCoord target = neighbour(source, side);
            (isPrecious(board.itemAt(target)) ? precious : common).try_emplace(target, source);
        }
    }
    // Precious targets count only when there is no common one at all.
    const auto& group = common.empty() ? precious : common;
    if (group.empty()) return 0;

    const std::vector<std::pair<IntCoord, IntCoord>> choices(group.begin(), group.end());
    const auto [target, source] = board.randomObject.pick(choices);
    queueFeature(board, GameItemActionType::VenomSpread, done, source, target).typeParam =
        static_cast<int>(board.itemAt(source).itemType);
    // The item turns to venom only when the record is over. Until then this mark also keeps
    // furballs from choosing it as a perch.
    board.itemAt(target).isBlocked = true;
    return 1;
}

// A ball with full hit points jumps, a damaged one recovers a point, and one that was hit in the
// current step does nothing.
int GameExtandPlayLogic::checkBlackCuteBallList(GameBoardLogic& board, const Done& done) {
    const Items balls =
        board.getItems([](const GameItemData& item) { return item.is(GameItemType::BlackCuteBall) && item.isFree(); });
    if (balls.empty()) return 0;

    Items targets = ballTargets(board);
    int count = 0;
    for (const GameItemData* ball : balls) {
        IntCoord target = kNoCell;  // A ball without one recovers.
        if (ball->hitPoints == GameItemData::kBlackCuteBallHitPoints) {
            // Goes on with the next ball instead of stopping, since a damaged ball needs no target
            // to recover.
            if (targets.empty()) continue;
            target = targets.back()->position;
            // Taken off the list so that no two balls jump onto the same item.
            targets.pop_back();
        } else if (ball->hitStepStamp == board.stepCount) {
            continue;
        }
        queueFeature(board, GameItemActionType::BlackCuteBall, done, ball->position, target);
        ++count;
    }
    return count;
}
