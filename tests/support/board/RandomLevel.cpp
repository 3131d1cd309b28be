/*
 * Builds a random level from a seed. `LevelMaker` plans on a grid of `Square`s: its steps add
 * kinds, items and flags to the squares, and some also write rules, links or goals straight into
 * the level. At the end `writeGrids` turns the squares into tile texts and presets. The order of
 * the steps matters, because mechanisms claim free cells first and later steps heed the flags they
 * left. All choices draw from one generator, so an added, dropped or moved draw changes the level
 * that a seed gives.
 */
#include "support/board/RandomLevel.h"

#include <fmt/core.h>

#include <algorithm>
#include <optional>
#include <random>
#include <set>

#include "board/levels/TileMetaData.h"
#include "board/model/Grid.h"
#include "board/model/ItemKinds.h"
#include "board/model/Order.h"
#include "board/model/PlayKinds.h"
#include "board/model/SeaAnimal.h"
#include "board/model/Track.h"

namespace support {
namespace {

using enum TileConst;

// A range of one, so that single kinds can share an array with kinds that come in levels.
constexpr TileRange only(TileConst kind) {
    return {kind, kind};
}

constexpr std::array kItems{
    tiles::kSnow,  tiles::kCoins,  tiles::kLamps,      tiles::kGuns,        only(Crystal),
    only(Venom),   only(HoneyJar), only(PoisonBottle), only(Butterfly),     only(Chameleon),
    only(Battery), only(Crown),    only(Life),         only(BlackCuteBall), only(Empty),
};

constexpr std::array kFloors{
    tiles::kDyeFloors, tiles::kFlipFloors, tiles::kIce, only(HoneyPuddle), only(Moss), only(DandelionLanding),
};

constexpr std::array kDropItems{Coin1, Coin3, Butterfly, Life, BlackCuteBall, Crystal, Balloon, LastingPiece, HoneyJar};

constexpr std::array kOrders{order::kLineBlaster, order::kWrap,  order::kSnow,        order::kCoin,
                             order::kVenom,       order::kCrown, order::kHoneyPuddle, order::kGreyFurball,
                             order::kRafflesia,   order::kMoss,  order::kExplorer};

/// A cell as it is being planned.
struct Square {
    bool isHole = false;
    bool isTaken = false;  ///< By a mechanism, which no other may overlap.
    bool isFixed = false;  ///< Its item is settled and takes no cover.
    TileConst item = Piece;
    int preset = 0;  ///< Its value in "specialAnimalMap".
    // A set, so a floor that is scattered twice on the same square is there once.
    std::set<TileConst> kinds;
};

// Makes one level. `make` adds to `level_` and `squares_` without clearing them, so each object is
// good for a single call.
class LevelMaker {
public:
    explicit LevelMaker(int seed) : random_(static_cast<unsigned>(seed)) { level_.randomSeed = seed; }

    LevelGameData make() {
        level_.numberOfColours = between(4, kColourCount);
        level_.moveLimit = between(8, 20);
        level_.scoreTargets = {1000, 5000, 20000};
        level_.chargeBombEnergy = between(1, 6);
        // Drawn once for the whole level, so that some levels are sparse throughout and others
        // crowded: at 10 an optional feature has one chance in ten, at 80 four in five.
        richness_ = between(10, 80);

        // Whatever takes several cells goes first, while there is room.
        for (auto add :
             {&LevelMaker::addExplorer, &LevelMaker::addRingBelt, &LevelMaker::addPortalBelt, &LevelMaker::addRafflesia,
              &LevelMaker::addWormHole, &LevelMaker::addPortals, &LevelMaker::addHoles, &LevelMaker::addFences,
              &LevelMaker::addSpecials, &LevelMaker::addDropRules, &LevelMaker::addCollectFloors}) {
            if (chance(richness_)) (this->*add)();
        }
        // Items come before covers, since a cover is laid only on certain items. Producers come
        // after the holes, because a cell under a hole counts as a top one, and before the goal,
        // which puts no ingredient exit where a producer stands.
        addItemsAndFloors();
        addCovers();
        addProducers();
        addGoal();
        writeGrids();
        return level_;
    }

private:
    // Both ends are included: between(4, 6) takes a remainder of 0 to 2 and adds 4. `high` must
    // not be below `low`. The standard fixes the output of `mt19937` but not that of its
    // distributions, so the plain remainder keeps a seed's level the same with every library.
    int between(int low, int high) { return low + static_cast<int>(random_() % static_cast<unsigned>(high - low + 1)); }
    bool chance(int percent) { return between(1, 100) <= percent; }
    // Levels count from 1, so a range of three kinds is asked for level 1, 2 or 3.
    TileConst anyOf(TileRange range) { return range.atLevel(between(1, range.size())); }
    template <typename List>
    auto anyOf(const List& list) {
        // The list must have at least one element.
        return list[static_cast<std::size_t>(between(0, static_cast<int>(list.size()) - 1))];
    }

    /// Calls `change` for a few cells of the board, not always different ones.
    template <typename Change>
    void scatter(int most, Change change) {
        for (int count = between(1, most); count > 0; --count) {
            // A draw that lands on a hole is used up, so fewer cells than `count` may change.
            if (Square& square = squares_[anyOf(kAllCells)]; !square.isHole) change(square);
        }
    }

    /// Takes a free rectangle for a mechanism and returns its top left cell.
    std::optional<IntCoord> takeArea(IntCoord size) {
        // The corner is drawn from those places where the rectangle fits on the board, so `size`
        // must not exceed the board either way.
        const IntCoord corner{between(0, kBoardSize - size.row), between(0, kBoardSize - size.col)};
        std::vector<Square*> area;
        // Counts through the rectangle row by row: for 2 rows of 3, i = 4 is row 4 / 3 = 1 and
        // column 4 % 3 = 1.
        for (int i = 0; i < size.row * size.col; ++i)
            area.push_back(&squares_[corner + IntCoord{i / size.col, i % size.col}]);
        // There is a single try, and squares are marked only after all have been found free, so a
        // refusal leaves the plan as it was.
        if (std::ranges::any_of(area, &Square::isTaken)) return std::nullopt;
        for (Square* square : area) square->isTaken = true;
        return corner;
    }

    void put(IntCoord pos, TileConst kind) { squares_[pos].kinds.insert(kind); }
    // Settles a square's item. The steps that scatter items and covers pass fixed squares by, so
    // this holds to the end.
    void fix(IntCoord pos, TileConst item) {
        squares_[pos].item = item;
        squares_[pos].isFixed = true;
    }

    /// A road that runs right and then turns down.
    void addExplorer() {
        using enum TileSide;
        const IntCoord size{between(2, 3), between(2, 4)};
        // This must stay the first mechanism to be added: no square is taken yet, so `value()`
        // always finds an area.
        IntCoord pos = takeArea(size).value();
        fix(pos, Explorer);
        for (int col = 1; col < size.col; ++col) {
            ++pos.col;
            // The pair is the direction of travel into the tile and out of it. With three columns,
            // column 1 runs straight on and column 2 turns down.
            put(pos, tiles::kRoadTrack.kindOf({Right, col + 1 < size.col ? Right : Bottom}));
        }
        // Row 0 is the stretch to the right and the last row is the goal's, so three rows need one
        // tile here and two rows none.
        for (int row = 2; row < size.row; ++row) {
            ++pos.row;
            put(pos, tiles::kRoadTrack.kindOf({Bottom, Bottom}));
        }
        fix(neighbour(pos, TileSide::Bottom), ExplorerGoal);

        level_.dropRules.push_back(
            {.thresholdSteps = 1, .itemID = static_cast<int>(Life), .maxNum = 9, .ruleType = 1, .dropNum = 4});
        scatter(12, [](Square& square) {
            if (!square.isFixed) square.item = Life;
        });
    }

    /// Two rows of belt that run clockwise.
    void addRingBelt() {
        // The belt is `last` + 1 columns wide. With `last` = 1 all four tiles are corners: {Top,
        // Right} and {Right, Bottom} above, {Left, Top} and {Bottom, Left} below.
        const int last = between(1, 4);
        const auto corner = takeArea({2, last + 1});
        for (int col = 0; corner && col <= last; ++col) {
            using enum TileSide;
            put(*corner + IntCoord{0, col},
                tiles::kBeltTrack.kindOf({col == 0 ? Top : Right, col == last ? Bottom : Right}));
            put(*corner + IntCoord{1, col},
                tiles::kBeltTrack.kindOf({col == last ? Bottom : Left, col == 0 ? Top : Left}));
        }
    }

    /// A straight belt whose end leads back to its start.
    void addPortalBelt() {
        const int length = between(2, kBoardSize);
        const auto start = takeArea({1, length});
        if (!start) return;
        for (int col = 0; col < length; ++col) put(*start + IntCoord{0, col}, ConveyorRight);
        // The entrance is the last tile and the exit the first: a belt of 4 that starts in column
        // 2 leads from column 5 back to column 2.
        link(level_.transPortals, {*start + IntCoord{0, length - 1}, *start}, ConveyorPortalEnter);
    }

    void addRafflesia() {
        const auto root = takeArea({2, 2});
        if (!root) return;
        // All four squares are fixed without an item, which `textOf` writes as `Empty`. Only the
        // top left one is given the plant's kind.
        for (IntCoord part : {IntCoord{0, 0}, {0, 1}, {1, 0}, {1, 1}}) fix(*root + part, None);
        put(*root, anyOf(TileRange{RafflesiaRipe + 1, RafflesiaNew}));
    }

    /// The kind of an exit is the one after that of its entrance.
    void link(std::vector<CellPair>& links, CellPair pair, TileConst entranceKind) {
        put(pair.entrance, entranceKind);
        put(pair.exit, entranceKind + 1);
        links.push_back(pair);
    }

    // The first cell is marked before the second is drawn, so the two always differ. If either
    // draw hits a taken cell there is no pair, and the other one may stay reserved with nothing on
    // it.
    std::optional<CellPair> takePair() {
        const auto a = takeArea({1, 1});
        const auto b = takeArea({1, 1});
        if (!a || !b) return std::nullopt;
        return CellPair{*a, *b};
    }

    void addWormHole() {
        if (const auto pair = takePair()) link(level_.wormHoles, *pair, WormHoleEnter);
    }

    void addPortals() {
        for (int count = between(1, 4); count > 0; --count) {
            const auto pair = takePair();
            if (!pair) continue;
            const bool hidden = chance(30);
            link(hidden ? level_.hidePortals : level_.portals, *pair, hidden ? HidePortalEnter : PortalEnter);
        }
    }

    void addHoles() {
        // Squares that a mechanism has taken stay whole. From here on `scatter` passes the new
        // holes by.
        scatter(14, [](Square& square) { square.isHole = !square.isTaken; });
    }

    void addFences() {
        for (TileSide side : kSides) {
            // Drawn outside `scatter`, so all the squares fenced on this side in one call get the
            // same kind.
            const TileConst kind = chance(30) ? tiles::wallOn(side) : anyOf(tiles::fencesOn(side));
            scatter(4, [&](Square& square) { square.kinds.insert(kind); });
        }
    }

    // Colours count from 1, so bit 0 is never set: with 4 colours the results are 2, 4, 8 and 16.
    int colourBit() { return 1 << between(1, level_.numberOfColours); }
    int specialBit() { return 1 << static_cast<int>(anyOf(kSpecials)); }

    void addSpecials() {
        // A preset counts only if the square still holds a piece at the end. `writeGrids` drops it
        // where another item has taken the place.
        scatter(20, [&](Square& square) { square.preset = specialBit(); });
    }

    void addDropRules() {
        for (int count = between(1, 3); count > 0; --count) {
            level_.dropRules.push_back({.thresholdSteps = between(1, 3),
                                        .itemID = static_cast<int>(anyOf(kDropItems)),
                                        .maxNum = between(0, 6),
                                        .dropTotalNum = between(0, 12),
                                        .ruleType = between(1, 2),
                                        .dropNum = between(1, 4)});
        }
    }

    void addCollectFloors() {
        scatter(5, [&](Square& square) { square.kinds.insert(anyOf(tiles::kCollectFloors)); });
    }

    void addItemsAndFloors() {
        for (TileRange items : kItems) {
            if (!chance(richness_)) continue;
            scatter(5, [&](Square& square) {
                // A later kind replaces one that was scattered earlier. The level within the range
                // is drawn anew for each square.
                if (!square.isFixed) square.item = anyOf(items);
            });
        }
        for (TileRange floors : kFloors) {
            if (!chance(richness_)) continue;
            scatter(6, [&](Square& square) {
                // Flip floors are told by the first kind of their range. They also keep off
                // squares that a mechanism has taken, which other floors may share.
                const bool turns = floors.first == FlipFloorCovering;
                if (!square.isFixed && !(turns && square.isTaken)) square.kinds.insert(anyOf(floors));
            });
        }
    }

    void addCovers() {
        // Lays covers from one range on squares whose item is in the list. A covered square
        // becomes fixed, so it gets no second cover and `addGround` can't swap the item beneath.
        // Earlier calls therefore have the first pick.
        const auto cover = [&](TileRange covers, std::initializer_list<TileConst> items) {
            if (!chance(richness_)) return;
            scatter(8, [&](Square& square) {
                if (square.isFixed || std::ranges::find(items, square.item) == items.end()) return;
                square.kinds.insert(anyOf(covers));
                square.isFixed = true;
            });
        };
        cover(only(Lock), {Piece, Crystal, Butterfly, Life, Coin1});
        cover(tiles::kFurballs, {Piece, Crystal});
        cover(tiles::kChests, {Piece, Crystal, Crown, Coin2, HoneyJar, Butterfly});
        cover(only(Dandelion), {Piece, Crystal, Butterfly, Coin1, Snow1, HoneyJar, Life});
    }

    /// Most cells with no cell above them produce, and now and then one in the middle of a column.
    void addProducers() {
        level_.cannonRules[1] = {
            .PRDatas = {{"1_0", 0.8f}, {fmt::format("2_{}", static_cast<int>(anyOf(kDropItems))), 0.2f}},
            .PFData = {{fmt::format("1_{}", specialBit()), fmt::format("1_{}", colourBit())}, between(0, 2)}};
        const IntCoord top{0, between(0, kBoardSize - 1)};
        if (chance(richness_)) put(top, anyOf(tiles::kSpecialProducers));
        // Holes are not passed by here. That does no harm, as `textOf` writes a hole as "0"
        // whatever was put on it.
        for (IntCoord pos : kAllCells) {
            // The row is tested first, because row 0 has no neighbour above to look up.
            const bool isTop = pos.row == 0 || squares_[neighbour(pos, TileSide::Top)].isHole;
            if (!chance(isTop ? 90 : 2)) continue;
            put(pos, chance(85)
                         ? Producer
                         : anyOf(std::array{DefaultProducer, IngredientProducer, DropRuleProducer, SingleProducer1}));
        }
    }

    void addGoal() {
        using enum GameModeId;
        // `Order` is listed twice, so it comes up two times in six and each other mode once.
        const GameModeId mode = anyOf(std::array{Order, Order, DropDown, LightUp, DigMove, SeaOrder});
        level_.gameModeName = allGameMode[static_cast<std::size_t>(mode)];
        if (mode == Order) addOrders();
        if (mode == DropDown) addIngredients();
        if (mode == DigMove) addGround();
        if (mode == SeaOrder) addSeaAnimals();
        if (isIceMode(mode)) scatter(40, [&](Square& square) { square.kinds.insert(anyOf(tiles::kLightUps)); });
    }

    void addOrder(OrderKey key, int count) {
        // The key is written as two numbers: kind 4 with subtype 2 becomes "4_2".
        level_.orderList.push_back({fmt::format("{}_{}", static_cast<int>(key.kind), key.subtype), count});
    }

    void addOrders() {
        // This order is added without a draw of chance, so the list is never empty in this mode.
        addOrder(order::pieces(Colour::Red), between(10, 60));
        const int count = between(1, 5);
        if (chance(50)) addOrder(anyOf(kOrders), count);
        if (!chance(30)) return;
        addOrder(order::kGoldFloor, between(5, 40));
        scatter(6, [](Square& square) {
            if (!square.isTaken) square.kinds.insert(GoldFloor);
        });
    }

    void addIngredients() {
        level_.ingredients = between(1, 4);
        level_.numIngredientsOnScreen = between(1, 3);
        level_.ingredientSpawnDensity = between(0, 4);
        const int exitRow = between(3, kBoardSize - 1);
        for (int col = 0; col < kBoardSize; ++col) {
            std::set<TileConst>& kinds = squares_[{exitRow, col}].kinds;
            // One row gets an exit in every column, except where one of these two producers
            // already stands.
            if (!kinds.contains(Producer) && !kinds.contains(IngredientProducer)) kinds.insert(IngredientExit);
        }
    }

    void addGround() {
        const int surface = between(5, kBoardSize - 1);
        for (IntCoord pos : kAllCells) {
            Square& square = squares_[pos];
            // From the surface down, ground replaces whatever item was planned, with a jewel one
            // time in four. Fixed squares, such as covered ones, keep theirs.
            if (pos.row >= surface && !square.isFixed)
                square.item = anyOf(chance(25) ? tiles::kDigJewels : tiles::kDigGround);
        }
        level_.digTileMap.resize(static_cast<std::size_t>(between(0, 2)));
        for (auto& row : level_.digTileMap) row.assign(kBoardSize, textOf({.item = DigGround1}));
    }

    /// One to a band of three rows, so that they cannot overlap.
    void addSeaAnimals() {
        level_.seaAnimalMap.assign(kBoardSize, std::vector<int>(kBoardSize));
        for (int row = 0; row < kBoardSize; row += 3) {
            const int kind = between(1, static_cast<int>(SeaAnimalKind::Large));
            // The kind is drawn first because its width limits the column: an animal 3 wide may
            // start no further right than `kBoardSize` - 3.
            const int col = between(0, kBoardSize - seaAnimalSize(static_cast<SeaAnimalKind>(kind)).col);
            level_.seaAnimalMap[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)] = kind;
            put({row, col}, LightUp1);
        }
    }

    static std::string textOf(const Square& square) {
        if (square.isHole) return "0";
        TileMetaData tile(0, 0);
        tile.setTileData(square.item == None ? Empty : square.item);
        for (TileConst kind : square.kinds) tile.setTileData(kind);
        return tile.toText();
    }

    void writeGrids() {
        level_.tileMap.resize(kBoardSize);
        level_.specialAnimalMap.resize(kBoardSize);
        // Texts and presets are appended, so `kAllCells` has to go through each row from left to
        // right.
        for (IntCoord pos : kAllCells) {
            const Square& square = squares_[pos];
            const auto row = static_cast<std::size_t>(pos.row);
            level_.tileMap[row].push_back(textOf(square));
            level_.specialAnimalMap[row].push_back(square.item == Battery ? colourBit()
                                                   : square.item == Piece ? square.preset
                                                                          : 0);
        }
        // Adds a row of zeros for each extra row in `digTileMap`, so that presets and tiles have
        // the same number of rows. This is why the goal must be set before.
        level_.specialAnimalMap.resize(kBoardSize + level_.digTileMap.size(), std::vector<int>(kBoardSize));
    }

    std::mt19937 random_;
    LevelGameData level_;
    Grid<Square> squares_;
    int richness_ = 0;  ///< The chance of each feature, in percent.
};

}  // namespace

LevelGameData randomLevel(int seed) {
    return LevelMaker(seed).make();
}

}  // namespace support
