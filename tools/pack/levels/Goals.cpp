/*
 * Reads a level's goals into its order list and checks that each amount can be met. A name is
 * tried as a piece colour first and otherwise looked up in the table, whose stock says how the
 * amount is judged. For things the player does not make, the amount is held against what lies on
 * the board and what can still arrive. Colours and supplies must already be in the level, since
 * these checks read them.
 */
#include "pack/levels/Goals.h"

#include <fmt/core.h>

#include <algorithm>

#include "board/levels/LevelNames.h"
#include "board/levels/drawing/Marks.h"
#include "pack/levels/LevelCells.h"
#include "pack/levels/LevelColours.h"
#include "pack/levels/Supplies.h"

namespace pack {
namespace {

// Bounds an amount given as a number; "all" is not held to it.
constexpr int kMostNeeded = 999;

/// Where the things that a goal counts come from.
enum class Stock {
    Made,       ///< By the player: specials and their combinations.
    Counted,    ///< Those on the board, and any that are dropped.
    Levels,     ///< Each counts as often as it can be hit.
    Spreading,  ///< There can be more than at the start.
    Whole,      ///< The same, and the board itself works out what "all" means.
};

struct Goal {
    OrderKey key;
    Stock stock = Stock::Made;
    /// The words of the marks that it counts.
    std::array<std::string_view, 2> marks{};
};

constexpr std::pair<std::string_view, Goal> kGoals[]{
    {"blaster", {order::kLineBlaster}},
    {"wrap", {order::kWrap}},
    {"colour-bomb", {order::kColourBomb}},
    {"butterfly", {order::kButterfly}},
    {"blaster+blaster", {order::kLineWithLine}},
    {"wrap+blaster", {order::kWrapWithLine}},
    {"bomb+blaster", {order::kBombWithLine}},
    {"wrap+wrap", {order::kWrapWithWrap}},
    {"bomb+wrap", {order::kBombWithWrap}},
    {"bomb+bomb", {order::kBombWithBomb}},
    {"butterfly+butterfly", {order::kButterflyWithButterfly}},
    {"wrap+butterfly", {order::kWrapWithButterfly}},
    {"blaster+butterfly", {order::kLineWithButterfly}},
    {"snow", {order::kSnow, Stock::Counted, {"snow"}}},
    {"coin", {order::kCoin, Stock::Counted, {"coin"}}},
    {"furball", {order::kGreyFurball, Stock::Counted, {"furball"}}},
    {"black-furball", {order::kCrownHit, Stock::Counted, {"black-furball"}}},
    {"rafflesia", {order::kRafflesia, Stock::Counted, {"rafflesia"}}},
    {"rafflesia-hit", {order::kRafflesiaHit, Stock::Levels, {"rafflesia"}}},
    {"honey", {order::kHoneyPuddle, Stock::Counted, {"honey", "jar"}}},
    {"explorer", {order::kExplorer, Stock::Counted, {"explorer"}}},
    {"crown", {order::kCrown, Stock::Counted, {"crown"}}},
    {"venom", {order::kVenom, Stock::Spreading, {"venom", "bottle"}}},
    {"gold", {order::kGoldFloor, Stock::Whole, {"gold"}}},
    {"moss", {order::kMoss, Stock::Whole, {"moss"}}},
};

/// How many the board starts with, and whether more can come.
struct Supply {
    int count = 0;
    bool isRenewed = false;
};

Supply supplyOf(const Goal& goal, const LevelGameData& level) {
    const LevelCells cells(level);
    Supply supply;
    // The counts of both words are added together, so "honey" covers puddles and jars alike.
    for (std::string_view word : goal.marks) {
        if (word.empty()) continue;
        const TileRange family = markWithWord(word)->kinds;
        supply.isRenewed |= isSupplied(family, level);
        for (IntCoord pos : cells.with(family)) {
            // For `Levels` a cell adds the level of its kind within the family, so one of level 3
            // adds 3 where the other stocks add 1.
            supply.count += goal.stock == Stock::Levels ? family.levelOf(cells.kindAt(pos, family)) : 1;
            // Set inside the loop, so a spreading kind renews itself only if the board has at
            // least one to start from. A dandelion on a counted cell has the same effect.
            supply.isRenewed |=
                cells.has(pos, TileConst::Dandelion) || isOneOf(goal.stock, Stock::Spreading, Stock::Whole);
        }
    }
    return supply;
}

int neededOf(const Goal& goal, const Value& amount, const LevelGameData& level) {
    if (goal.stock == Stock::Made) return amount.integerIn(1, kMostNeeded);
    const Supply supply = supplyOf(goal, level);
    if (amount.text() == "all") {
        // A `Whole` goal stores 0 for "all", so a board with none has to be refused before that,
        // even if some could be dropped later.
        if (supply.count == 0) amount.fail("the board has none");
        return goal.stock == Stock::Whole ? 0 : supply.count;
    }
    const int needed = amount.integerIn(1, kMostNeeded);
    // With 12 snow on the board and nothing to renew it, 12 passes and 13 fails.
    if (needed > supply.count && !supply.isRenewed) amount.fail(fmt::format("the board has only {}", supply.count));
    return needed;
}

Goal goalNamed(const Value& name, const LevelGameData& level) {
    const Mark* mark = markWithWord(name.text());
    // Words such as "snow" are marks too, but not colours, so they go on to the table.
    if (!mark || mark->role != Mark::Role::Colour) return name.choice<Goal>(kGoals);
    if (!isAlwaysInPlay(mark->colour, level)) name.fail("this colour may not be in play: list it under \"colours\"");
    // The stock stays at its default, `Made`, so a colour takes a number from 1 to 999 and the
    // board is not counted.
    return {order::pieces(mark->colour)};
}

}  // namespace

void readGoals(const Value& source, LevelGameData& level) {
    for (const auto& [name, amount] : source.entries()) {
        const Goal goal = goalNamed(name, level);
        level.orderList.push_back({nameOf(goal.key), neededOf(goal, amount, level)});
    }
    if (level.orderList.empty()) source.fail("a level of this mode needs goals");
}

}  // namespace pack
