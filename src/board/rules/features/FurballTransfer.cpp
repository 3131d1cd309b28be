// The furballs' share of GameExtandPlayLogic.

#include <algorithm>

#include "board/rules/features/FeatureRecord.h"
#include "board/rules/features/GameExtandPlayLogic.h"

namespace {

using Items = std::vector<GameItemData*>;

bool holdsRestlessFurball(const GameItemData& item) {
    return !item.isEmpty && item.isAvailable() && !item.hasChest() && !item.hasDandelion() && item.isFurballMoveable();
}

/// The neighbours that a furball could land on, counting those whose own furball may yet leave.
Items perchesAround(GameBoardLogic& board, IntCoord pos) {
    using enum GameItemType;
    // A neighbour whose furball can move is listed although it is occupied now. choosePerch
    // decides later whether it is free.
    return board.getSideItems(pos, [&](const GameItemData& item, TileSide side) {
        if (board.isFenced(pos, side)) return false;
        return isOneOf(item.itemType, Piece, Crystal, Gift, TimePiece, LastingPiece) && !item.isBlocked &&
               (item.canBeCoverByMatch() || item.isFurballMoveable());
    });
}

/// Decides all the hops of a turn. Furballs with the fewest choices go first, so that as many as possible move.
class FurballHops {
public:
    FurballHops(GameBoardLogic& board, const GameExtandPlayLogic::Done& done) : board_(board), done_(done) {
        for (GameItemData* holder : board.getItems(holdsRestlessFurball)) {
            waiting_.push_back({holder, perchesAround(board, holder->position)});
        }
    }

    int decide() {
        // Each rule is repeated until it brings no more hops, because one hop can settle another.
        // If A can reach only x, and B both x and y, A takes x in the first sweep. Pruning leaves
        // B with y alone, which it takes in the second.
        for (Turn turn : {Turn::OnePerch, Turn::OneFreePerch, Turn::Anyone}) {
            while (sweep(turn)) prune();
        }
        return static_cast<int>(taken_.size());
    }

private:
    // OnePerch counts occupied perches as well, so it picks furballs that can never have another
    // choice. OneFreePerch counts those free right now, and Anyone draws among them.
    enum class Turn { OnePerch, OneFreePerch, Anyone };

    struct Furball {
        GameItemData* holder;  ///< Null once it has hopped.
        Items perches;
    };

    bool isTaken(const GameItemData* perch) const { return std::ranges::find(taken_, perch) != taken_.end(); }

    GameItemData* choosePerch(const Furball& furball, Turn turn) const {
        Items free = furball.perches;
        // Also drops perches taken earlier in the same sweep, since hop moves the furball at once.
        // A cell that a furball has just left becomes free in the same way.
        std::erase_if(free, [](const GameItemData* perch) { return perch->hasFurball(); });
        if (free.empty()) return nullptr;
        if (turn == Turn::Anyone) return board_.services().outcomes().pick(free);
        const Items& choices = turn == Turn::OnePerch ? furball.perches : free;
        // With a single perch in all, the free list, which is not empty here, holds that same
        // perch, so its front is right for both rules.
        return choices.size() == 1 ? free.front() : nullptr;
    }

    bool sweep(Turn turn) {
        const std::size_t before = taken_.size();
        for (Furball& furball : waiting_) {
            // The holder is set to null rather than erased, as the loop is still running over the
            // list. It also ensures that no furball hops twice in a turn.
            if (GameItemData* perch = choosePerch(furball, turn)) hop(*std::exchange(furball.holder, nullptr), *perch);
        }
        return taken_.size() > before;
    }

    void prune() {
        std::erase_if(waiting_, [](const Furball& furball) { return !furball.holder; });
        for (Furball& furball : waiting_) {
            // A taken perch stays occupied for the rest of the turn. Removing it can bring a
            // furball down to one choice.
            std::erase_if(furball.perches, [&](const GameItemData* perch) { return isTaken(perch); });
        }
    }

    void hop(GameItemData& from, GameItemData& to) {
        // The perch has no furball, so the swap leaves the old holder without one.
        std::swap(from.furball, to.furball);
        taken_.push_back(&to);
        board_.view().handOverFurball(
            queueFeature(board_, GameItemActionType::FurballTransfer, done_, from.position, to.position));
    }

    GameBoardLogic& board_;
    // Only a reference, so the callback must outlive this object, which lives no longer than the
    // call to transferFurballs.
    const GameExtandPlayLogic::Done& done_;
    std::vector<Furball> waiting_;
    Items taken_;
};

}  // namespace

int GameExtandPlayLogic::transferFurballs(GameBoardLogic& board, const Done& done) {
    return FurballHops(board, done).decide();
}
