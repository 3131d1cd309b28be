#pragma once

#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

#include "board/levels/LevelConfig.h"
#include "board/levels/drawing/BoardDrawing.h"
#include "board/sim/Simulation.h"

using Rows = std::vector<std::string>;

/// What a drawn test board has besides its drawing. The defaults keep everything still that a test does not move.
struct BoardSetup {
    struct Goal {
        OrderKey key;
        int count = 999;
    };

    GameModeId mode = GameModeId::Order;
    /// The default is never credited, so the level goes on.
    std::vector<Goal> orders{{order::kSnail}};
    int moves = 20;
    Legend legend;
    /// Producers along the top. Without them, what is cleared leaves empty cells.
    bool refill = false;
    /// Deals the cells that name no colour at random. Otherwise they get brown, yellow, blue and purple in a pattern
    /// that makes no match as it falls, which leaves red and green for the test.
    bool deal = false;
    /// Keeps the board from being reshuffled or lost for want of a move: two colour bombs are walled into the bottom
    /// right corner, if the drawing leaves it free.
    bool spareMove = true;
    int seed = 1;
    /// For any other setting of the level.
    std::function<void(LevelGameData&)> edit;
};

/// The level of a drawing (see `BoardDrawing`). A mistake in it fails the test.
LevelGameData levelFrom(const Rows& rows, const BoardSetup& setup = {});

/// A drawn board in play on the plain presenter, started and at rest. Whatever makes it hang fails the test.
class TestBoard : public Simulation {
public:
    TestBoard(const Rows& rows, const BoardSetup& setup);

    /// Plays a whole turn. Returns whether the swap stood.
    bool swap(IntCoord from, IntCoord to);
    /// Plays the swap and its cascades, and stops before the board's own features move.
    void swapAndRest(IntCoord from, IntCoord to);
    /// Plays the end of a turn, as if the player had made a move that changed nothing.
    void passTurn();
    /// Plays a booster. Returns whether the board took it.
    bool use(PropId id, IntCoord first = kNoCell, IntCoord second = kNoCell);
    /// Steps until `done` holds.
    void stepUntil(const std::function<bool()>& done);

    GameItemData& itemAt(IntCoord pos) { return board().itemAt(pos); }
    GameBoardData& cellAt(IntCoord pos) { return board().cellAt(pos); }
    GameItemType typeAt(IntCoord pos) { return itemAt(pos).itemType; }
    Colour colourAt(IntCoord pos) { return itemAt(pos).color; }
    Special specialAt(IntCoord pos) { return itemAt(pos).special; }
    int score() const { return board().totalScore; }
    /// How much an order of the set-up has been credited.
    int credited(OrderKey key) const;

    /// The drawn cells as they are now, in symbols and one space apart: colour, item, covers, floors, fences.
    /// Colours that the drawing does not name are left out, and so are a level of 1, belts, roads, links and producers.
    Rows picture() const;

private:
    Rows drawing_;
    Legend legend_;
};

inline TestBoard boardFrom(const Rows& rows, const BoardSetup& setup = {}) {
    return {rows, setup};
}

/// The rows with one space between cells, to compare with `TestBoard::picture`.
Rows tidy(const Rows& rows);

void PrintTo(IntCoord pos, std::ostream* out);
