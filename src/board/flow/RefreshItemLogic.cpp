/*
 * Tests each neighbouring pair for a swap that would do something and, when none does, searches
 * for a deal that contains one. `findDeal` goes through places for an ordinary match in random
 * order, then through pairs with a colour bomb, and takes the first deal that works out. The
 * board's items stay untouched during the search; `tryRefresh` puts the new ones in, and
 * `runRefreshAction` must follow to turn the recorded origins into flights.
 */
#include "board/flow/RefreshItemLogic.h"

#include <algorithm>
#include <optional>

#include "board/GameBoardLogic.h"
#include "board/flow/Deal.h"
#include "board/flow/SwapArea.h"
#include "board/rules/matching/SwapItemLogic.h"

namespace {

bool isMove(GameBoardLogic& board, IntCoord pos, TileSide side) {
    const IntCoord other = neighbour(pos, side);
    // The order matters: the neighbour may lie off the board, so its position is tested before
    // anything reads it. The last argument, `false`, keeps this a trial that moves nothing.
    return board.isPosValid(other) && SwapItemLogic::canBeSwaped(board, pos, other) == SwapVerdict::Yes &&
           SwapItemLogic::SwapedItemAndMatch(board, pos, other, false);
}

std::vector<SwapArea> shuffledSwapAreas(GameBoardLogic& board) {
    using enum SwapArea::Shape;
    std::vector<SwapArea> areas;
    for (IntCoord pos : kAllCells) {
        for (SwapArea::Shape shape : {T, L, RL, I}) {
            for (TileSide from : {TileSide::Left, TileSide::Right, TileSide::Top, TileSide::Bottom}) {
                if (const SwapArea area(pos, shape, from); area.isValide(board)) areas.push_back(area);
            }
        }
    }
    stir(areas, board.randomObject);
    return areas;
}

std::vector<SpecialSwapArea> shuffledPairs(GameBoardLogic& board) {
    std::vector<SpecialSwapArea> pairs;
    for (IntCoord pos : kAllCells) {
        for (TileSide side : {TileSide::Bottom, TileSide::Right}) {
            if (const SpecialSwapArea pair{pos, side}; pair.isValide(board)) pairs.push_back(pair);
        }
    }
    stir(pairs, board.randomObject);
    return pairs;
}

/// The colours that the area's run could have, the commonest first. Pieces that cannot move dictate theirs.
std::vector<Colour> runColours(const BoardMap& board, const Deal& fresh, const SwapArea& area) {
    std::vector<Colour> colours(kColours.rbegin(), kColours.rend());
    int toDeal = 0;
    for (IntCoord pos : area.cells) {
        const GameItemData& item = board.itemAt(pos);
        if (item.isRefreshable()) {
            ++toDeal;
        } else {
            // A piece that stays put leaves only its own colour in the list. Two such pieces of
            // different colours leave none, and the area is passed over.
            std::erase_if(colours, [&](Colour colour) { return colour != item.color; });
        }
    }
    // The hand must be able to fill the area. With three cells to deal and 7, 2 and 4 pieces of
    // three colours in hand, the second is dropped and the others are tried as 7, then 4.
    std::erase_if(colours, [&](Colour colour) { return fresh.countOf(colour) < toDeal; });
    std::ranges::stable_sort(colours, std::greater(), [&](Colour colour) { return fresh.countOf(colour); });
    return colours;
}

std::optional<Deal> tryWithSwapArea(GameBoardLogic& board, const Deal& fresh, const SwapArea& area) {
    for (Colour colour : runColours(board, fresh, area)) {
        // Each colour starts from the full hand again, so a failed attempt leaves no trace.
        Deal deal = fresh;
        for (IntCoord pos : area.cells) {
            if (board.itemAt(pos).isRefreshable()) deal.tryAssignItemWithColor(pos, colour);
        }
        deal.dealRest(board.randomObject);
        // A run that cannot be broken gives up the whole area, not just this colour. A run made
        // wholly of pieces that may not change does not count as a failure here, so `hasRun` looks
        // for it next, and then the next colour gets its try.
        if (!deal.breakRuns(area.cells)) break;
        if (!deal.hasRun()) return deal;
    }
    return std::nullopt;
}

bool dealAnyColour(GameBoardLogic& board, Deal& deal, IntCoord pos) {
    std::vector<Colour> colours(kColours.begin(), kColours.end());
    std::erase_if(colours, [&](Colour colour) { return deal.countOf(colour) == 0; });
    // The draw is among colours, not pieces: with nine of one colour and one of another in hand,
    // each has an even chance. An empty hand returns before the draw.
    return !colours.empty() && deal.tryAssignItemWithColor(pos, board.randomObject.pick(colours));
}

std::optional<Deal> trySpecialSwapArea(GameBoardLogic& board, const Deal& fresh, const SpecialSwapArea& pair) {
    const std::array cells{pair.cell, pair.partner()};
    const auto isBomb = [&](IntCoord pos) { return board.itemAt(pos).special == Special::ColourBomb; };
    if (std::ranges::none_of(cells, isBomb)) return std::nullopt;  // Specials are never dealt.

    Deal deal = fresh;
    for (IntCoord pos : cells) {
        // This also fails when the bomb's partner is a piece that may not move, because its cell
        // was never opened.
        if (!isBomb(pos) && !dealAnyColour(board, deal, pos)) return std::nullopt;
    }
    deal.dealRest(board.randomObject);
    return deal.breakRuns(cells) ? std::optional(deal) : std::nullopt;
}

std::optional<Deal> findDeal(GameBoardLogic& board) {
    // Both lists are stirred before either is tried. Stirring the pairs only when they are needed
    // would change the order of the draws, and with it the reshuffle that a seed gives.
    const std::vector<SwapArea> areas = shuffledSwapAreas(board);
    const std::vector<SpecialSwapArea> pairs = shuffledPairs(board);
    const Deal fresh(board);
    for (const SwapArea& area : areas) {
        if (auto deal = tryWithSwapArea(board, fresh, area)) return deal;
    }
    for (const SpecialSwapArea& pair : pairs) {
        if (auto deal = trySpecialSwapArea(board, fresh, pair)) return deal;
    }
    return std::nullopt;
}

}  // namespace

bool RefreshItemLogic::checkNeedRefresh(GameBoardLogic& board, int rows) {
    const int rowCount = rows > 0 ? rows : board.gameItemMap.rows();
    for (int row = 0; row < rowCount; ++row) {
        for (int col = 0; col < kBoardSize; ++col) {
            // Right and down cover each pair once. With a row limit of 5, rows 0 to 4 are tested,
            // and a swap between rows 4 and 5 still counts.
            if (isMove(board, {row, col}, TileSide::Right) || isMove(board, {row, col}, TileSide::Bottom)) return false;
        }
    }
    return true;
}

bool RefreshItemLogic::tryRefresh(GameBoardLogic& board) {
    const std::optional<Deal> deal = findDeal(board);
    // `result` has copied the items before the map is replaced, which matters because the deal
    // points into the old map.
    if (deal) board.replaceGameItemMap(deal->result());
    return deal.has_value();
}

int RefreshItemLogic::runRefreshAction(GameBoardLogic& board, bool asProp, const std::function<void()>& done) {
    ActionList& list = asProp ? board.propActionList : board.gameActionList;
    int flights = 0;
    for (IntCoord pos : kAllCells) {
        // Reading the origin also overwrites it. A piece from (6, 1) now at (2, 3) gets a flight
        // between the two and records (2, 3) from then on, so a second call would queue nothing.
        const IntCoord from = std::exchange(board.itemAt(pos).position, pos);
        if (from == pos) continue;
        list.add(GameBoardActionDataSet::create(GameItemActionType::ReshuffleFlight, kWaitForView, from, pos))
            .callback = done;
        ++flights;
    }
    return flights;
}
