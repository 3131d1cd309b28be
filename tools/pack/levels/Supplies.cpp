/*
 * Reads what reaches the board during play: drop rules, numbered spouts and the seeds of
 * dandelions. Items are written in the words of the board drawing plus a few that can only be
 * dropped, while spout items and seeds are stored as names made of numbers. `isSupplied` takes the
 * spout names apart again to tell whether more of a kind can come, so it has to agree with
 * `spoutItemName` on the order of those numbers.
 */
#include "pack/levels/Supplies.h"

#include <algorithm>

#include "board/levels/LevelNames.h"
#include "board/levels/drawing/DrawnCell.h"
#include "board/rules/falling/BlockRule.h"
#include "board/rules/falling/ProductItemLogic.h"
#include "pack/levels/LevelColours.h"

namespace pack {
namespace {

constexpr int kMostMoves = 999;
constexpr int kMostRepeats = 999;

/// What can be dropped but not drawn on a board.
constexpr std::pair<std::string_view, TileConst> kDropsOnly[]{
    {"balloon", TileConst::Balloon}, {"time-piece", TileConst::TimePiece}, {"lasting-piece", TileConst::LastingPiece}};

DrawnCell itemOf(const Value& text) {
    for (const auto& [word, kind] : kDropsOnly) {
        if (word == text.text()) return {.item = kind};
    }
    DrawnCell cell = DrawnCell::parse(text.text());
    if (!cell.mistake.empty()) text.fail(cell.mistake);
    // Only the item, its colour and its special are used from here on, so floors and covers are
    // refused instead of being dropped silently.
    if (!cell.features.empty()) text.fail("an item comes without floors or covers");
    return cell;
}

int dropIdOf(const Value& text) {
    const DrawnCell cell = itemOf(text);
    if (ProductItemLogic::typeOfDropItem(cell.item) == GameItemType::None)
        text.fail(inQuotes(text.text()) + " cannot be dropped");
    if (cell.colour != ::Colour::None) text.fail("a dropped item is dealt its colour");
    return static_cast<int>(cell.item);
}

DropRule dropRuleOf(const Value& source) {
    DropRule rule{.itemID = dropIdOf(source["item"]), .dropTotalNum = source["total"].integer(0)};
    // "after" picks an interval rule, and "every", "count" and "at-once" are then not read. Both
    // types keep their moves in `thresholdSteps`.
    if (source.has("after")) {
        rule.ruleType = static_cast<int>(BlockRule::Type::Interval);
        rule.thresholdSteps = source["after"].integerIn(0, kMostMoves);
    } else {
        rule.ruleType = static_cast<int>(BlockRule::Type::Waves);
        rule.thresholdSteps = source["every"].integerIn(0, kMostMoves);
        rule.dropNum = source["count"].integer(1);
        rule.maxNum = source["at-once"].integer(0);
    }
    return rule;
}

std::string spoutItemName(const Value& text) {
    const DrawnCell cell = itemOf(text);
    // The name's kind goes first and the item's id last, which is where `isSupplied` looks for
    // them.
    if (cell.item != TileConst::Piece) return nameOfNumbers({static_cast<int>(ItemNameKind::DropItem), dropIdOf(text)});
    // A colour bomb is the one piece that may come without a colour.
    if (cell.colour == ::Colour::None && cell.special != Special::ColourBomb)
        text.fail("a spout's piece needs a colour");
    return nameOfNumbers({static_cast<int>(ItemNameKind::Piece), cell.animalDef()});
}

CannonRule spoutOf(const Value& source) {
    CannonRule rule;
    for (const Value& item : source["first"].items()) rule.PFData.kList.push_back(spoutItemName(item));
    rule.PFData.loop = source["times"] ? source["times"].integerIn(1, kMostRepeats) : 1;

    float total = 0;
    for (const auto& [item, weight] : source["then"].entries()) {
        rule.PRDatas.push_back({spoutItemName(item), static_cast<float>(weight.integerIn(1, kMostRepeats))});
        total += rule.PRDatas.back().v;
    }
    // Turns weights into shares: 1 and 3 become 0.25 and 0.75. Each weight is at least 1, and an
    // empty list leaves no share to divide, so a total of zero is never a divisor.
    for (PR& share : rule.PRDatas) share.v /= total;
    return rule;
}

std::string roostOf(const Value& source) {
    const TileConst kind = source["item"] ? itemOf(source["item"]).item : TileConst::None;
    // A piece gets its type here and not from `typeOfDropItem`. The failure below is only for an
    // item that was given; leaving it out is allowed.
    const GameItemType type = kind == TileConst::Piece ? GameItemType::Piece : ProductItemLogic::typeOfDropItem(kind);
    if (source["item"] && type == GameItemType::None) source["item"].fail("a dandelion cannot scatter this");
    const ::Colour colour = source["colour"] ? pieceColourOf(source["colour"]) : ::Colour::None;
    // The count can be no more than the number of cells on the board, 9 * 9 = 81.
    return nameOfNumbers(
        {static_cast<int>(type), static_cast<int>(colour), source["count"].integerIn(0, kBoardSize * kBoardSize)});
}

}  // namespace

void readSupplies(const Value& source, LevelGameData& level) {
    for (const Value& drop : source["drops"].items()) level.dropRules.push_back(dropRuleOf(drop));
    for (const auto& [number, spout] : source["spouts"].entries()) {
        // The range is that of the spout tiles, so each rule has a number that a drawn spout can
        // have.
        level.cannonRules[number.integerIn(1, tiles::kSingleProducers.size())] = spoutOf(spout);
    }
    for (const Value& seeds : source["seeds"].items()) level.roosts.push_back(roostOf(seeds));
}

bool isSupplied(TileRange family, const LevelGameData& level) {
    std::vector<int> ids;
    const auto addName = [&](const std::string& name) {
        const auto numbers = numbersOfName(name);
        // A piece's last number is an animal definition and not a tile kind, so comparing it with
        // the family could give a false match. Only drop items are kept.
        if (numbers.front() == static_cast<int>(ItemNameKind::DropItem)) ids.push_back(numbers.back());
    };
    for (const DropRule& rule : level.dropRules) ids.push_back(rule.itemID);
    for (const auto& [number, rule] : level.cannonRules) {
        for (const auto& name : rule.PFData.kList) addName(name);
        for (const PR& share : rule.PRDatas) addName(share.k);
    }
    // Roosts are not looked at; `supplyOf` finds dandelions on the cells themselves.
    return std::ranges::any_of(ids, [&](int id) { return family.contains(static_cast<TileConst>(id)); });
}

}  // namespace pack
