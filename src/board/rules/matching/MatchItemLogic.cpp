/*
 * Finds runs of one colour, numbers them as groups in the board's `matchGroupMap`, and then
 * applies those groups. A pass has three stages: `checkMatchStep1` searches from each given cell
 * and `combineRun` writes the groups, `_MatchSuccessAndMix` marks or merges the pieces and hands
 * over to the cover and bomb logic, and `clearPass` empties the maps. The group, kind and
 * merge-cell maps live on the board and hold data for one pass at a time. Called without
 * `combine`, `checkMatchStep1` writes nothing to the board, which is how a trial swap can use it.
 */
#include "board/rules/matching/MatchItemLogic.h"

#include <algorithm>
#include <set>

#include "board/GameBoardLogic.h"
#include "board/rules/hits/BombItemLogic.h"
#include "board/rules/hits/MatchCoverLogic.h"

namespace {

constexpr int kShortestRun = 3;
constexpr int kBlasterRun = 4;
constexpr int kColourBombRun = 5;
constexpr int kMergeFrames = 12;

/// A straight line of one colour through a start cell.
struct Run {
    IntCoord start;
    IntCoord step;  ///< One cell down, or one to the right.
    // How many cells continue the run against `step` and along it. The start is in neither count,
    // so 1 before and 2 after make a run of 4.
    int before = 0;
    int after = 0;

    int length() const { return before + 1 + after; }
    bool isVertical() const { return step.row != 0; }

    /// Without the start: those before it and then those after, the nearest first.
    std::vector<IntCoord> otherCells() const {
        std::vector<IntCoord> cells;
        for (int distance = 1; distance <= before; ++distance) cells.push_back(start - step * distance);
        for (int distance = 1; distance <= after; ++distance) cells.push_back(start + step * distance);
        return cells;
    }
};

// A colour bomb never joins a run, whatever else its item would allow.
bool canJoinRun(const GameItemData& item) {
    return item.special != Special::ColourBomb && item.canBeCoverByMatch();
}

// Stops at the edge of the board, at another colour or at a piece that can't join. The start cell
// itself isn't looked at, so the caller has to test it.
int countAlike(const BoardMap& board, IntCoord start, IntCoord step, Colour colour) {
    int count = 0;
    for (IntCoord pos = start + step; board.isPosValid(pos); pos = pos + step, ++count) {
        const GameItemData& item = board.itemAt(pos);
        if (item.color != colour || !canJoinRun(item)) break;
    }
    return count;
}

// Tells whether the groups already cover this run. If the start has a group, all the other cells
// must be in that same one; if it has none, it is enough that each of them is in some group.
// Without this test a run of three, seen again from its second cell, would touch its own group and
// come out as a wrap.
bool isKnown(const GameBoardLogic& board, const std::vector<IntCoord>& others, int startGroup) {
    return std::ranges::all_of(others, [&](IntCoord pos) {
        const int group = board.matchGroupMap[pos];
        return group != 0 && (group == startGroup || startGroup == 0);
    });
}

// The order of the tests is the ranking: five in a line wins over a crossing, and a crossing over
// four. A vertical run of 4 gives a row blaster, but the same run gives a wrap if it touches a
// group.
Special specialLeftBy(const Run& run, bool crossesGroup) {
    if (run.length() >= kColourBombRun) return Special::ColourBomb;
    if (crossesGroup) return Special::Wrap;
    if (run.length() == kBlasterRun) return run.isVertical() ? Special::RowBlaster : Special::ColumnBlaster;
    return Special::None;
}

/// Makes the run a group of its own, or one group with all those it touches.
void combineRun(GameBoardLogic& board, const Run& run, int newGroup) {
    auto cells = run.otherCells();
    cells.push_back(run.start);

    std::set<int> touched;
    for (IntCoord pos : cells) {
        if (board.matchGroupMap[pos] != 0) touched.insert(board.matchGroupMap[pos]);
    }
    // The set is sorted, so the lowest number survives when several groups join.
    const int group = touched.empty() ? newGroup : *touched.begin();

    // The entries of absorbed groups stay in the kind map, whose size numbers the next group.
    Special kind = specialLeftBy(run, !touched.empty());
    // `std::max` goes by the order of the enumerators in `Special`, so reordering that enum
    // changes what a joined group leaves.
    for (int other : touched) kind = std::max(kind, board.matchGroupKindMap[other]);
    board.matchGroupKindMap[group] = kind;

    // The whole board is relabelled, because an absorbed group also has cells outside this run. If
    // the run links groups 1 and 2, each cell of 2 becomes 1.
    for (int& entry : board.matchGroupMap) {
        if (touched.contains(entry)) entry = group;
    }
    for (IntCoord pos : cells) board.matchGroupMap[pos] = group;
}

// The next pass relies on empty maps. A leftover group would make a new run look known, and a
// leftover merge cell would be reused for a later group with the same number.
void clearPass(GameBoardLogic& board) {
    board.matchGroupMap.fill(0);
    board.matchGroupKindMap.clear();
    board.mergePosMap.clear();
}

bool isEligible(const GameBoardLogic& board, IntCoord pos, int group) {
    return board.matchGroupMap[pos] == group && board.itemAt(pos).canBeEliminateByMatch();
}

// When both ends of the swap are in the group, the special appears at the end the piece was moved
// to. An end that belongs to another group, or that a match can't remove, is passed over.
IntCoord chooseMergePos(GameBoardLogic& board, int group) {
    if (board.lastSwapPair) {
        const auto [from, to] = *board.lastSwapPair;
        if (isEligible(board, to, group)) return to;
        if (isEligible(board, from, group)) return from;
    }
    std::vector<IntCoord> cells;
    std::ranges::copy_if(kAllCells, std::back_inserter(cells),
                         [&](IntCoord pos) { return isEligible(board, pos, group); });
    return cells.empty() ? kNoCell : board.services().outcomes().pick(cells);
}

/// Holds the jars in their cells until the blast gets there.
void markHoneyJarsInColumn(GameBoardLogic& board, IntCoord pos) {
    for (GameItemData* item : board.getCloumnDestructibleItems(pos)) {
        if (item->is(GameItemType::HoneyJar)) item->addItemStatus(GameItemStatusType::Hit);
    }
}

// Fires a blaster, wrap or butterfly that stands on the merge cell. This has to come first, since
// `mergeInto` then overwrites the item's type and special.
void setOffBeforeMerge(GameBoardLogic& board, IntCoord pos) {
    const GameItemData& item = board.itemAt(pos);
    const bool isButterfly = item.is(GameItemType::Butterfly);
    if (!isButterfly && !isLineOrWrap(item.special)) return;
    const int goldSides = board.cellAt(pos).hasGoldFloor() ? gold::kBothSides : gold::kNone;
    BombItemLogic::bombItemToChange(board, pos, isButterfly ? Special::Butterfly : item.special,
                                    {.ownSpecial = false, .power = 1, .silent = true, .gold = goldSides});
}

void mergeInto(GameBoardLogic& board, IntCoord pos, Special made) {
    GameItemData& item = board.itemAt(pos);
    board.tryDoOrderList(pos, order::pieces(item.color));
    setOffBeforeMerge(board, pos);

    item.previousType = item.itemType;
    item.itemType = GameItemType::Piece;
    item.specialUsed = false;
    // A colour bomb gets no colour, so `checkMatchStep1` turns it away as a start. Other specials
    // keep the colour of the piece they replace.
    item.changeItemType(made == Special::ColourBomb ? Colour::None : item.color, made);

    auto& merge = board.addGameAction(GameBoardActionDataSet::create(GameItemActionType::Merge, kMergeFrames, pos));
    merge.kindParam = made;
    merge.mixCoordList = board.getMatchCoords(pos);
    std::erase(merge.mixCoordList, pos);
    // The negative entry still names the group, but `isEligible` and the `group > 0` test no
    // longer take the cell for a member.
    board.matchGroupMap[pos] = -board.matchGroupMap[pos];

    board.view().updateByNewItemData(pos);
    item.needUpdate = true;
}

/// A special matched in a group that touches gold floor carries the gold along its blast.
void passGoldToSpecial(GameBoardLogic& board, IntCoord pos) {
    const GameItemData& item = board.itemAt(pos);
    const bool goesOff =
        isLineOrWrap(item.special) || item.special == Special::ColourBomb || item.is(GameItemType::Butterfly);
    const auto hasGold = [&](IntCoord cell) { return board.cellAt(cell).hasGoldFloor(); };
    if (goesOff && !hasGold(pos) && std::ranges::any_of(board.getMatchCoords(pos), hasGold)) {
        board.cellAt(pos).goldSpread = true;
    }
}

// In a group that leaves no special, each piece is marked as matched. Otherwise the merge cell
// becomes the special and returns early, so a plain run of four marks three pieces and turns the
// fourth into a blaster.
void applyMatchAt(GameBoardLogic& board, IntCoord pos, int group) {
    GameItemData& item = board.itemAt(pos);
    if (item.special == Special::ColumnBlaster) markHoneyJarsInColumn(board, pos);

    const Special made = board.matchGroupKindMap[group];
    if (made == Special::None) {
        passGoldToSpecial(board, pos);
    } else if (MatchItemLogic::calculateSpecialMergePos(board, group) == pos) {
        return mergeInto(board, pos, made);
    }
    item.addItemStatus(GameItemStatusType::Matched);
    item.fallingSourcePos = item.fallingTargetPos = kNoCell;
}

}  // namespace

bool MatchItemLogic::checkPossibleMatch(GameBoardLogic& board) {
    if (board.needCheckMatchPoints.empty()) return false;
    const bool found = checkMatchesAt(board, board.needCheckMatchPoints);
    board.cleanNeedCheckMatchList();
    return found;
}

bool MatchItemLogic::checkMatchesAt(GameBoardLogic& board, std::span<const IntCoord> cells) {
    bool found = false;
    // The search ends before any group is applied, so runs found from different start cells can
    // still join.
    for (IntCoord pos : cells) {
        if (board.isItemInTile(pos)) found |= checkMatchStep1(board, pos, board.itemAt(pos).color, true);
    }
    if (!found) return false;
    _MatchSuccessAndMix(board);
    clearPass(board);
    return true;
}

bool MatchItemLogic::checkMatchStep1(GameBoardLogic& board, IntCoord pos, Colour colour, bool combine,
                                     std::vector<IntCoord>* others) {
    if (colour == Colour::None || !canJoinRun(board.itemAt(pos))) return false;
    // One number is enough for both directions. Once the first run has taken it, the second shares
    // the start cell and so joins that group. Numbers begin at 1, because 0 means no group.
    const int newGroup = static_cast<int>(board.matchGroupKindMap.size()) + 1;
    // Read once before the loop, so the second direction still sees the group the start had before
    // this call.
    const int startGroup = board.matchGroupMap[pos];

    bool found = false;
    for (IntCoord step : {stepAcross(TileSide::Bottom), stepAcross(TileSide::Right)}) {
        const Run run{pos, step, countAlike(board, pos, -step, colour), countAlike(board, pos, step, colour)};
        if (run.length() < kShortestRun) continue;
        auto cells = run.otherCells();
        if (isKnown(board, cells, startGroup)) continue;
        if (combine) combineRun(board, run, newGroup);
        if (others) *others = std::move(cells);
        found = true;
    }
    return found;
}

// The choice is remembered because `applyMatchAt` asks again for each cell of the group. A fresh
// random pick each time could give several merge cells, or none.
IntCoord MatchItemLogic::calculateSpecialMergePos(GameBoardLogic& board, int group) {
    if (const auto known = board.mergePosMap.find(group); known != board.mergePosMap.end()) return known->second;
    return board.mergePosMap[group] = chooseMergePos(board, group);
}

void MatchItemLogic::_MatchSuccessAndMix(GameBoardLogic& board) {
    for (IntCoord pos : kAllCells) {
        const int group = board.matchGroupMap[pos];
        if (group > 0 && isEligible(board, pos, group)) applyMatchAt(board, pos, group);
    }
    const auto groups = MatchCoverLogic::signEffectByMatchHelpMap(board);
    MatchCoverLogic::doEffectByMatchHelpMap(board, groups);
    BombItemLogic::BombByMatch(board);
    // The swap steers only the first pass that finds a run. Groups formed later take a random cell
    // until another swap is recorded.
    board.lastSwapPair.reset();
}
