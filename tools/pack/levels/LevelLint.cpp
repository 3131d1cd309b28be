/*
 * Goes over the decoded board and notes a fault wherever belts, roads, batteries, spouts, gold or
 * the mode's own needs do not add up. `run` makes the checks in a fixed order and collects faults
 * instead of stopping, so the first in the list comes from the earliest check that failed. The
 * checks look at colours, drops, goals and charge as well as cells, so the level has to be
 * completely filled in before it comes here.
 */
#include "pack/levels/LevelLint.h"

#include <algorithm>
#include <set>

#include "board/levels/LevelNames.h"
#include "board/model/SeaAnimal.h"
#include "board/model/Track.h"
#include "pack/levels/LevelCells.h"
#include "pack/levels/LevelColours.h"

namespace pack {
namespace {

class Lint {
public:
    explicit Lint(const LevelGameData& level) : level_(level), cells_(level) {}

    std::vector<LevelFault> run() {
        checkBelts();
        checkRoad();
        checkBatteries();
        checkProducers();
        checkGold();
        checkMode();
        return faults_;
    }

private:
    // Notes the fault and carries on. A check that cannot go further writes `return require(false,
    // ...)` to note it and leave.
    void require(bool holds, const char* text, std::optional<IntCoord> cell = std::nullopt) {
        if (!holds) faults_.push_back({"tileMap", text, cell});
    }

    bool any(auto kinds) const { return !cells_.with(kinds).empty(); }

    std::optional<TrackShape> beltAt(IntCoord pos) const {
        return tiles::kBeltTrack.shapeOf(cells_.kindAt(pos, tiles::kConveyors));
    }
    std::optional<TrackShape> roadAt(IntCoord pos) const {
        return tiles::kRoadTrack.shapeOf(cells_.kindAt(pos, tiles::kExploreRoads));
    }

    /// A belt is closed if each of its cells hands its item to another, and no two to the same.
    void checkBelts() {
        // Each belt feeds one cell. If every target is a belt and none is fed twice, as many belts
        // are fed as there are belts, so none has a loose start or end.
        std::set<IntCoord> fed;
        for (IntCoord pos : cells_.with(tiles::kConveyors)) {
            const auto portal = std::ranges::find(level_.transPortals, pos, &CellPair::entrance);
            // At a portal's entrance the item goes to the exit, whichever way the belt there
            // points.
            const IntCoord next =
                portal != level_.transPortals.end() ? portal->exit : neighbour(pos, beltAt(pos)->leaving);
            require(beltAt(next).has_value(), "the belt is not closed: it leads to no belt", pos);
            require(fed.insert(next).second, "the belt leads to a cell that another one feeds", pos);
        }
        for (const CellPair& portal : level_.transPortals) {
            require(beltAt(portal.entrance).has_value(), "a belt portal lies on a belt", portal.entrance);
        }
    }

    void checkRoad() {
        const auto explorers = cells_.with(TileConst::Explorer);
        const auto goals = cells_.with(TileConst::ExplorerGoal);
        const auto drawn = cells_.with(tiles::kExploreRoads);
        if (drawn.empty()) return;
        if (explorers.size() != 1 || goals.size() != 1)
            return require(false, "a road needs one explorer and one goal", drawn.front());

        std::set<IntCoord> unvisited(drawn.begin(), drawn.end());
        IntCoord pos = explorers.front();
        std::optional<TileSide> way = wayOutOf(pos);
        // `erase` comes first so that the cell where the walk ends is struck off too. A road that
        // runs in a circle also ends the walk, since a visited cell is no longer in the set. The
        // explorer's own cell must be in the road family, or the walk stops before its first step.
        while (unvisited.erase(pos) > 0 && way && unvisited.contains(neighbour(pos, *way))) {
            pos = neighbour(pos, *way);
            way = roadAt(pos) ? std::optional(roadAt(pos)->leaving) : std::nullopt;
        }
        require(pos == goals.front(), "the road ends before the goal", pos);
        for (IntCoord stray : unvisited) require(false, "the explorer never comes to this road", stray);
    }

    std::optional<TileSide> wayOutOf(IntCoord explorer) const {
        for (TileSide side : kSides) {
            const auto road = roadAt(neighbour(explorer, side));
            // `entering` is compared with the direction of travel: a road to the right of the
            // explorer is a way out only if it is entered moving right.
            if (road && road->entering == side) return side;
        }
        return std::nullopt;
    }

    void checkBatteries() {
        for (IntCoord pos : cells_.with(TileConst::Battery)) {
            const ::Colour colour = cells_.colourAt(pos);
            require(colour != ::Colour::None && isAlwaysInPlay(colour, level_),
                    "a battery needs a colour that is in play", pos);
            require(level_.chargeBombEnergy > 0, "a battery needs the level's \"battery\" charge", pos);
        }
    }

    void checkProducers() {
        for (IntCoord pos : cells_.with(tiles::kSingleProducers)) {
            // A spout's level within its family is its number, the key under which `readSupplies`
            // stores its rule.
            const int number = tiles::kSingleProducers.levelOf(cells_.kindAt(pos, tiles::kSingleProducers));
            require(level_.cannonRules.contains(number), "\"spouts\" has no entry for this spout", pos);
        }
        require(level_.dropRules.empty() || any(TileConst::Producer) || any(TileConst::DropRuleProducer),
                "no producer makes the drops");
    }

    void checkGold() {
        const auto gold = cells_.with(TileConst::GoldFloor);
        if (gold.empty()) return;
        require(std::ranges::count(level_.orderList, nameOf(order::kGoldFloor), &Order::k) > 0,
                "gold floor needs the goal \"gold\"", gold.front());
    }

    void checkMode() {
        switch (cells_.mode()) {
            case GameModeId::LightUp: return require(any(tiles::kIce), "an ice level needs ice");
            // The decoded cells end at the ninth row, so a jewel drawn deeper does not count.
            case GameModeId::DigMove:
                return require(any(tiles::kDigJewels), "a dig level needs a jewel in its first nine rows");
            case GameModeId::DropDown: return checkIngredients();
            case GameModeId::SeaOrder: return checkSeaAnimals();
            default: return;
        }
    }

    void checkIngredients() {
        require(any(TileConst::IngredientExit), "a drop level needs an exit");
        // A producer helps only if at least one ingredient may be on screen. Otherwise a total of
        // 4 with three drawn is a fault.
        const bool areMade =
            level_.numIngredientsOnScreen > 0 && (any(TileConst::Producer) || any(TileConst::IngredientProducer));
        require(areMade || std::ssize(cells_.with(TileConst::Ingredient)) >= level_.ingredients,
                "too few ingredients, and no producer makes more");
    }

    void checkSeaAnimals() {
        if (level_.seaAnimalMap.empty()) return require(false, "a sea level needs an animal");
        std::set<IntCoord> covered;
        for (IntCoord anchor : kAllCells) {
            const IntCoord size =
                seaAnimalSize(static_cast<SeaAnimalKind>(level_.seaAnimalMap[anchor.row][anchor.col]));
            // The anchor is the animal's top left cell: for 2 rows by 3 columns, index 4 is one
            // down and one right. A size of zero skips the loop, so there is no division by zero.
            for (int index = 0; index < size.row * size.col; ++index) {
                const IntCoord pos = anchor + IntCoord{index / size.col, index % size.col};
                // A part that hangs over the edge is caught as well, since `kindAt` finds no ice
                // off the board.
                require(cells_.kindAt(pos, tiles::kIce) != TileConst::None,
                        "an animal lies under this cell, which needs ice", pos);
                require(covered.insert(pos).second, "two animals lie under this cell", pos);
            }
        }
    }

    const LevelGameData& level_;
    LevelCells cells_;
    std::vector<LevelFault> faults_;
};

}  // namespace

std::vector<LevelFault> lintLevel(const LevelGameData& level) {
    return Lint(level).run();
}

}  // namespace pack
