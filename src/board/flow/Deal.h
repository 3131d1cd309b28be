#pragma once

#include <array>
#include <set>
#include <span>
#include <vector>

#include "board/model/GameItemData.h"
#include "board/model/Grid.h"
#include "board/model/RandomObject.h"

class BoardMap;

/// The reshuffle's way of shuffling: the first entry changes places with a random one, twice for every entry.
template <typename T>
void stir(std::vector<T>& list, RandomObject& random) {
    for (std::size_t i = 0; i < 2 * list.size(); ++i) std::swap(list.front(), random.pick(list));
}

/// One attempt at a reshuffle. It picks up every plain piece that may move and deals them out again: first the few
/// that make the guaranteed move, then the rest. The board is only read.
class Deal {
public:
    explicit Deal(const BoardMap& board);

    /// The pieces of a colour that are still in hand.
    int countOf(Colour colour) const;

    /// Puts the first piece of a colour down on a cell that gave one up. False if there is none in hand.
    bool tryAssignItemWithColor(IntCoord pos, Colour colour);
    /// Deals what is left in hand over the cells still open.
    void dealRest(RandomObject& random);

    /// Exchanges dealt pieces so as to break ready-made runs, leaving the `fixed` cells alone. False if no exchange
    /// would do for one of them. A run of pieces that may not change is left standing.
    bool breakRuns(std::span<const IntCoord> fixed);
    bool hasRun() const;

    /// The items as dealt. Each still records the position it came from.
    Grid<GameItemData> result() const;

private:
    using Marks = Grid<std::set<Colour>>;  ///< For each piece that must change, the colours of the runs it is in.

    Colour getColorOfGameItem(IntCoord pos) const;
    bool checkMatchQuick(IntCoord pos) const;
    bool mayChange(IntCoord pos, std::span<const IntCoord> fixed) const;
    Marks getNeedExchangeMap(std::span<const IntCoord> fixed) const;
    bool tryExchangeItemColor(IntCoord pos, const std::set<Colour>& forbidden, std::span<const IntCoord> fixed);

    Grid<const GameItemData*> cells_;  ///< Null while open.
    std::vector<const GameItemData*> hand_;
};
