/*
 * Works on pointers into the board's own items: the constructor splits them into a hand of loose
 * pieces and the cells that keep theirs, and only `result` makes copies. A caller places chosen
 * pieces with `tryAssignItemWithColor` and must then call `dealRest`, because `breakRuns`,
 * `hasRun` and `result` read through the pointer of each cell and an open one is null. The board's
 * items must stay in place until `result` has returned.
 */
#include "board/flow/Deal.h"

#include <algorithm>

#include "board/model/BoardMap.h"

namespace {

constexpr std::array kRunDirections{stepAcross(TileSide::Right), stepAcross(TileSide::Bottom)};

}  // namespace

Deal::Deal(const BoardMap& board) {
    for (IntCoord pos : kAllCells) {
        const GameItemData& item = board.itemAt(pos);
        if (item.isRefreshable()) {
            hand_.push_back(&item);
        } else {
            cells_[pos] = &item;
        }
    }
}

int Deal::countOf(Colour colour) const {
    return static_cast<int>(std::ranges::count(hand_, colour, &GameItemData::color));
}

bool Deal::tryAssignItemWithColor(IntCoord pos, Colour colour) {
    const auto piece = std::ranges::find(hand_, colour, &GameItemData::color);
    if (cells_[pos] || piece == hand_.end()) return false;
    cells_[pos] = *piece;
    hand_.erase(piece);
    return true;
}

// Each loose piece left one cell open, and `tryAssignItemWithColor` uses up one of each, so `open`
// and `hand_` are equally long and `hand_[i]` exists. The chance lies in the stirred cells, not in
// the hand, which is sorted by colour.
void Deal::dealRest(RandomObject& random) {
    std::vector<IntCoord> open;
    std::ranges::copy_if(kAllCells, std::back_inserter(open), [&](IntCoord pos) { return !cells_[pos]; });
    stir(open, random);
    std::ranges::stable_sort(hand_, std::greater(), &GameItemData::color);
    for (std::size_t i = 0; i < open.size(); ++i) cells_[open[i]] = hand_[i];
    hand_.clear();
}

bool Deal::breakRuns(std::span<const IntCoord> fixed) {
    // The marks are taken once, before the first exchange, so a marked cell is still visited when
    // an earlier exchange has already broken its run.
    const Marks marks = getNeedExchangeMap(fixed);
    return std::ranges::all_of(
        kAllCells, [&](IntCoord pos) { return marks[pos].empty() || tryExchangeItemColor(pos, marks[pos], fixed); });
}

bool Deal::hasRun() const {
    return std::ranges::any_of(kAllCells, [&](IntCoord pos) { return checkMatchQuick(pos); });
}

Grid<GameItemData> Deal::result() const {
    Grid<GameItemData> items;
    for (IntCoord pos : kAllCells) items[pos] = cells_[pos]->copy();
    return items;
}

// `Colour::None` stands for a cell off the board and for a piece that a match cannot cover, so
// callers may step past the edge unchecked.
Colour Deal::getColorOfGameItem(IntCoord pos) const {
    return cells_.contains(pos) && cells_[pos]->canBeCoverByMatch() ? cells_[pos]->color : Colour::None;
}

bool Deal::checkMatchQuick(IntCoord pos) const {
    const Colour colour = getColorOfGameItem(pos);
    if (colour == Colour::None) return false;
    return std::ranges::any_of(kRunDirections, [&](IntCoord step) {
        const auto same = [&](int steps) { return getColorOfGameItem(pos + step * steps) == colour; };
        return (same(-1) && (same(-2) || same(1))) || (same(1) && same(2));
    });
}

bool Deal::mayChange(IntCoord pos, std::span<const IntCoord> fixed) const {
    return cells_[pos]->isRefreshable() && std::ranges::find(fixed, pos) == fixed.end();
}

Deal::Marks Deal::getNeedExchangeMap(std::span<const IntCoord> fixed) const {
    Marks marks;
    for (IntCoord first : kAllCells) {
        const Colour colour = getColorOfGameItem(first);
        if (colour == Colour::None) continue;
        for (IntCoord step : kRunDirections) {
            const std::array run{first, first + step, first + step * 2};
            if (!std::ranges::all_of(run, [&](IntCoord pos) { return getColorOfGameItem(pos) == colour; })) continue;
            // One piece is marked for each three in a line. Five alike in cells 0 to 4, all free
            // to change, make the threes 0-2, 1-3 and 2-4, so cells 0, 1 and 2 are marked.
            const auto loose = std::ranges::find_if(run, [&](IntCoord pos) { return mayChange(pos, fixed); });
            if (loose != run.end()) marks[*loose].insert(colour);
        }
    }
    return marks;
}

bool Deal::tryExchangeItemColor(IntCoord pos, const std::set<Colour>& forbidden, std::span<const IntCoord> fixed) {
    for (IntCoord other : kAllCells) {
        if (!mayChange(other, fixed) || forbidden.contains(cells_[other]->color)) continue;
        std::swap(cells_[pos], cells_[other]);
        // Only these two cells have changed, so a new run would have to pass through one of them.
        // If one does, the exchange is undone before the next candidate is tried.
        if (!checkMatchQuick(other) && !checkMatchQuick(pos)) return true;
        std::swap(cells_[pos], cells_[other]);
    }
    return false;
}
