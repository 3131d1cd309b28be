#pragma once

#include <map>
#include <vector>

#include "board/ports/BoardScreen.h"

/// A game screen that shows nothing and remembers what it was told. Its banners and dialogs finish at once.
class PlainScreen : public BoardScreen {
public:
    void setMoveOrTimeCountCallback(int moves) override { movesShown.push_back(moves); }
    void setMoveCountCallback(int moves) override { movesShown.push_back(moves); }
    void setTargetNumber(OrderKey key, int remaining, BoardPoint, int) override { targetsShown[key] = remaining; }
    void passLevel(int score) override { passedScores.push_back(score); }
    void popupFormRevive() override { ++revivesOffered; }
    void popupFormFail() override { ++failFormsShown; }

    std::vector<int> movesShown;
    std::map<OrderKey, int> targetsShown;
    std::vector<int> passedScores;
    int revivesOffered = 0;
    int failFormsShown = 0;
};
