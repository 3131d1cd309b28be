/*
 * Picks the swap with the highest estimated worth on the present board. `chooseMove` builds one
 * `CellWorth` for the board, then has an `Appraisal` weigh each possible swap as a pair of
 * specials, a colour bomb with a piece, or two pieces that each arrive on a new cell. The swap is
 * never carried out: colours and pieces are looked up through `sourceOf`, which answers as if it
 * had been. All worths share the scale of `kProgress`, so they can be added and compared.
 */
#include "board/sim/Bot.h"

#include <algorithm>
#include <limits>

#include "board/GameBoardLogic.h"
#include "board/rules/matching/SwapItemLogic.h"
#include "board/sim/CellWorth.h"

namespace {

constexpr int kProgress = CellWorth::kProgress;
constexpr int kShortestRun = 3;
constexpr int kWrapReach = 2;

// What a new special is expected to bring in later.
constexpr int kNewLineBlaster = kProgress * 3 / 2;
constexpr int kNewWrap = kProgress * 2;
constexpr int kNewColourBomb = kProgress * 4;
// Added to what two specials would clear apart.
constexpr int kCombination = kProgress * 5;

/// Weighs one swap that is known to stand.
class Appraisal {
public:
    Appraisal(const GameBoardLogic& board, const CellWorth& worth, Bot::Move move)
        : board_(board), worth_(worth), move_(move) {}

    int total() const {
        const GameItemData& moved = board_.itemAt(move_.from);
        const GameItemData& other = board_.itemAt(move_.to);
        // Both specials are weighed as firing from the target cell. The bonus is 500, or 1000 if
        // the level asks for combinations.
        if (isSpecial(moved) && isSpecial(other)) {
            const int bonus = worth_.wants(GameItemOrderType::Combination) ? 2 * kCombination : kCombination;
            return bonus + ofFiring(moved, move_.to) + ofFiring(other, move_.to);
        }
        // Pairs of specials are dealt with above, so the other item here is an ordinary one and
        // its colour is what the bomb takes.
        if (moved.special == Special::ColourBomb) return ofColour(other.color);
        if (other.special == Special::ColourBomb) return ofColour(moved.color);
        return ofArrival(move_.from, move_.to) + ofArrival(move_.to, move_.from);
    }

private:
    static bool isSpecial(const GameItemData& item) {
        return item.special != Special::None || item.is(GameItemType::Butterfly);
    }

    /// Where the item that will stand on this cell is now.
    IntCoord sourceOf(IntCoord pos) const {
        // The two swapped cells trade places and any other cell stands for itself. Board lookups
        // after the swap must go through here.
        if (pos == move_.from) return move_.to;
        return pos == move_.to ? move_.from : pos;
    }

    /// The cells on both sides of `centre` that continue its colour after the swap, if they make a run with it.
    std::vector<IntCoord> runThrough(IntCoord centre, TileSide along) const {
        const Colour colour = board_.getColorOfGameItem(sourceOf(centre));
        std::vector<IntCoord> cells;
        if (colour == Colour::None) return cells;
        // A colourless centre has already returned, so colourless cells end the walk on either
        // side instead of extending it.
        for (TileSide side : {along, opposite(along)}) {
            for (IntCoord pos = neighbour(centre, side); board_.getColorOfGameItem(sourceOf(pos)) == colour;
                 pos = neighbour(pos, side)) {
                cells.push_back(pos);
            }
        }
        // The centre is not in the list, hence the 1: two cells make a run of three and are kept,
        // while a single one is dropped.
        if (std::ssize(cells) + 1 < kShortestRun) cells.clear();
        return cells;
    }

    int ofArrival(IntCoord from, IntCoord to) const {
        const GameItemData& item = board_.itemAt(from);
        std::vector<IntCoord> group = runThrough(to, TileSide::Left);
        const std::vector<IntCoord> column = runThrough(to, TileSide::Top);
        // Without a match only the change of place counts. An ingredient whose road out shrinks
        // from 4 cells to 3 gains -300 - (-400) = 100.
        if (group.empty() && column.empty()) return worth_.ofPlacing(item, to) - worth_.ofPlacing(item, from);

        const int made = ofNewSpecial(static_cast<int>(group.size()) + 1, static_cast<int>(column.size()) + 1);
        group.insert(group.end(), column.begin(), column.end());
        // Both runs leave the centre out, so it is added once even where they cross.
        group.push_back(to);
        return made + ofGroup(group) + ofGold(group);
    }

    int ofNewSpecial(int width, int height) const {
        const int longest = std::max(width, height);
        int worth = 0;
        // Later tests override earlier ones. A 4 by 1 run is worth 150, a 3 by 3 crossing 200, and
        // a 5 by 3 crossing 400, because the colour bomb is tested last.
        if (longest > kShortestRun) worth = kNewLineBlaster;
        if (std::min(width, height) >= kShortestRun) worth = kNewWrap;
        if (longest > kShortestRun + 1) worth = kNewColourBomb;
        const bool ordered = worth_.wants(GameItemOrderType::Special) || worth_.wants(GameItemOrderType::Combination);
        return ordered ? 2 * worth : worth;
    }

    int ofGroup(const std::vector<IntCoord>& group) const {
        int worth = 0;
        for (IntCoord pos : group) {
            // The piece is read from where it stands now, but its worth is taken at the cell where
            // it will be matched.
            const GameItemData& piece = board_.itemAt(sourceOf(pos));
            worth += worth_.ofMatch(piece, pos) + ofFiring(piece, pos);
        }
        return worth;
    }

    /// A match that touches gold floor spreads it to all its cells.
    int ofGold(const std::vector<IntCoord>& group) const {
        const auto isGold = [this](IntCoord pos) { return board_.cellAt(pos).hasGoldFloor(); };
        const auto takesGold = [this](IntCoord pos) { return board_.cellAt(pos).isProductGoldFloorEnable(); };
        // One gold cell in the group is enough. With one gold cell and three that can take gold,
        // the result is 300.
        if (!worth_.wants(order::kGoldFloor) || std::ranges::none_of(group, isGold)) return 0;
        return kProgress * static_cast<int>(std::ranges::count_if(group, takesGold));
    }

    int ofFiring(const GameItemData& item, IntCoord centre) const {
        if (item.special == Special::None) return 0;
        // A bomb set off without a partner piece has no colour from the swap, so the board is
        // asked which one it would take.
        if (item.special == Special::ColourBomb) return ofColour(board_.getBirdEliminateColor());

        int worth = worth_.wants(GameItemOrderType::Special) ? kProgress : 0;
        for (IntCoord pos : kAllCells) {
            if (reaches(item.special, pos - centre)) worth += worth_.ofBlast(pos);
        }
        return worth;
    }

    static bool reaches(Special special, IntCoord offset) {
        if (special == Special::RowBlaster) return offset.row == 0;
        if (special == Special::ColumnBlaster) return offset.col == 0;
        // The reach is a diamond: offset (1, 1) sums to 2 and is hit, (2, 1) sums to 3 and is not.
        // That makes 13 cells with the centre.
        return special == Special::Wrap && std::abs(offset.row) + std::abs(offset.col) <= kWrapReach;
    }

    int ofColour(Colour colour) const {
        int worth = worth_.wants(order::kColourBomb) ? kProgress : 0;
        for (IntCoord pos : board_.getPosListOfColor(colour)) worth += worth_.ofBlast(pos);
        return worth;
    }

    // Held by reference, so the board and the worths must outlive the appraisal and stay unchanged
    // while it is used.
    const GameBoardLogic& board_;
    const CellWorth& worth_;
    Bot::Move move_;
};

Bot::Move moveOf(const PossibleMove& possible) {
    // The last cell listed is the one that moves, by `delta`.
    const IntCoord from = possible.cells.back();
    return {from, from + possible.delta};
}

}  // namespace

std::optional<Bot::Move> Bot::chooseMove(GameBoardLogic& board) {
    const CellWorth worth(board);
    std::optional<Move> best;
    // Worths can be negative, so the search starts at the lowest value; a lone swap worth -100 is
    // still chosen.
    int bestWorth = std::numeric_limits<int>::min();
    for (const PossibleMove& possible : SwapItemLogic::calculatePossibleSwap(board)) {
        const Move move = moveOf(possible);
        const int moveWorth = Appraisal(board, worth, move).total();
        // A tie keeps the earlier swap, so the same list gives the same choice.
        if (moveWorth > bestWorth) {
            bestWorth = moveWorth;
            best = move;
        }
    }
    return best;
}
