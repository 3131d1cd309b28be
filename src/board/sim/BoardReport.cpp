/*
 * Turns the state of a board into a verdict, rows of colour digits and a line of JSON.
 * `boardToJson` gathers the parts from the other functions and only reads the board. Specials and
 * targets arrive as finished JSON fragments, which the last format call joins with commas.
 */
#include "board/sim/BoardReport.h"

#include <fmt/format.h>

#include "board/GameBoardLogic.h"
#include "board/modes/GameMode.h"

namespace {

std::string_view nameOf(Outcome outcome) {
    if (outcome == Outcome::Playing) return "playing";
    return outcome == Outcome::Won ? "won" : "lost";
}

std::vector<std::string> specialsOf(const BoardMap& board) {
    std::vector<std::string> specials;
    for (IntCoord pos : kAllCells) {
        const GameItemData& item = board.itemAt(pos);
        // A butterfly is known by its item type, so it is mapped to a special here to be listed
        // with the others.
        const Special special = item.is(GameItemType::Butterfly) ? Special::Butterfly : item.special;
        if (special != Special::None) {
            specials.push_back(fmt::format("[{},{},{}]", pos.row, pos.col, static_cast<int>(special)));
        }
    }
    return specials;
}

std::vector<std::string> targetsOf(const GameBoardLogic& board) {
    std::vector<std::string> targets;
    for (const Target& target : board.gameMode->remainingTargets()) {
        targets.push_back(fmt::format(R"({{"kind":{},"subtype":{},"left":{}}})", static_cast<int>(target.key.kind),
                                      target.key.subtype, target.count));
    }
    return targets;
}

}  // namespace

Outcome outcomeOf(const GameBoardLogic& board) {
    switch (board.gamePlayStatus) {
        case GamePlayStatus::NotStarted:
        case GamePlayStatus::Playing: return Outcome::Playing;
        // Only an ended level asks the mode about its targets; a status not named in this switch
        // counts as won.
        case GamePlayStatus::Ended: return board.gameMode->reachTarget() ? Outcome::Won : Outcome::Lost;
        case GamePlayStatus::Failed: return Outcome::Lost;
        default: return Outcome::Won;
    }
}

std::vector<std::string> colourRowsOf(const BoardMap& board) {
    std::vector<std::string> rows(kBoardSize);
    for (IntCoord pos : kAllCells) {
        const Colour colour = board.itemAt(pos).color;
        // Colour 3 becomes '3'. One character per cell keeps the columns aligned, which holds for
        // numbers up to 9.
        rows[pos.row] += colour == Colour::None ? '.' : static_cast<char>('0' + static_cast<int>(colour));
    }
    return rows;
}

std::string boardToJson(const GameBoardLogic& board, long frames) {
    // Doubled braces print as single ones. The separator between colour rows closes one string and
    // opens the next; the outer quotes are in the format.
    return fmt::format(
        R"({{"outcome":"{}","score":{},"moves":{},"frames":{},"colours":["{}"],"specials":[{}],"targets":[{}]}})",
        nameOf(outcomeOf(board)), board.totalScore, board.moveCount, frames, fmt::join(colourRowsOf(board), R"(",")"),
        fmt::join(specialsOf(board), ","), fmt::join(targetsOf(board), ","));
}
