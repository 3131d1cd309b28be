/*
 * Looks up points for items and specials and keeps the combo count. The class has no state of its
 * own: the total and the combo are fields of the board passed in. The lookups only return points,
 * and `addScoreToTotal` is what adds them. `addCombo` raises the combo as groups are matched, and
 * `endCombo` turns it into praise and resets it.
 */
#include "board/rules/matching/ScoreCountLogic.h"

#include <algorithm>

#include "board/GameBoardLogic.h"
#include "board/ports/BoardSounds.h"

namespace {

constexpr int kHighestMatchSound = 7;

struct Praise {
    std::string_view animation;
    std::string_view particles;
};

/// From this combo up, one step for each further group.
constexpr int kFirstPraisedCombo = 6;
constexpr std::array<Praise, 5> kPraises{{
    {"combo_1", "combo"},
    {"combo_2", "combo"},
    {"combo_3", "combo"},
    {"combo_4", "combo"},
    {"combo_5", "combo_02"},
}};

}  // namespace

void ScoreCountLogic::addScoreToTotal(GameBoardLogic& board, int points) {
    board.totalScore += points;
}

int ScoreCountLogic::getItemDestroyBaseScore(GameItemType type) {
    switch (type) {
        case GameItemType::Piece: return 10;
        case GameItemType::Coin:
        case GameItemType::Crystal:
        case GameItemType::Balloon: return 100;
        default: return 0;
    }
}

int ScoreCountLogic::getScoreWithItemBomb(const GameItemData& item) {
    // A special on anything but an ordinary piece adds nothing.
    if (!item.is(GameItemType::Piece)) return 0;
    switch (item.special) {
        case Special::RowBlaster:
        case Special::ColumnBlaster:
        case Special::Wrap: return 200;
        case Special::ColourBomb: return 300;
        default: return 0;
    }
}

int ScoreCountLogic::getScoreWithSpecialTypeCombine(Special made) {
    switch (made) {
        case Special::RowBlaster:
        case Special::ColumnBlaster: return 20;
        case Special::Wrap: return 30;
        case Special::ColourBomb: return 60;
        default: return 0;
    }
}

// Gives the combo as it would be after these groups, without changing it.
int ScoreCountLogic::getComboWithCount(const GameBoardLogic& board, int groups) {
    return board.comboCount + groups;
}

void ScoreCountLogic::addCombo(GameBoardLogic& board, int groups) {
    board.comboCount += groups;
    // The sound stops rising at 7 groups, though the count goes on.
    board.services().playSound(sound::match(std::min(board.comboCount, kHighestMatchSound)));
}

void ScoreCountLogic::endCombo(GameBoardLogic& board) {
    if (board.gamePlayStatus != GamePlayStatus::Playing) return;
    if (board.comboCount >= kFirstPraisedCombo) {
        // A combo of 6 gives step 0 and "combo_1", 8 gives step 2 and "combo_3", and from 10 up
        // the step stays at 4, the last entry.
        const int step = std::min<int>(board.comboCount - kFirstPraisedCombo, kPraises.size() - 1);
        board.screen().playComboPraise(kPraises[step].animation, kPraises[step].particles);
        board.services().playSound(sound::praise(step + 1));
    }
    board.comboCount = 0;
}
