/*
 * Plays at random by picking habits, each of which is a gesture made through the Driver. Every
 * choice is drawn from driver.whims(), so the order of the draws is part of what a seed
 * reproduces. playLikeAMonkey() alternates habits and rests within a budget of ticks, while the
 * other two functions run a single habit.
 */
#include "drive/Monkey.h"

#include "board/sim/Bot.h"
#include "component/ui/UIManager.h"
#include "component/ui/controls/UIButton.h"
#include "drive/BoardPlayer.h"
#include "drive/Driver.h"
#include "drive/TutorialGesture.h"
#include "engine/scene/Viewport.h"
#include "screens/map/pages/LevelButton.h"

namespace drive {
namespace {

using engine::Vec2;

// In ticks. Together with Driver::kDragTicks it bounds one round of playLikeAMonkey().
constexpr int kLongestRest = 12;
/// About a cell.
constexpr float kSwipeLength = 80;
constexpr Vec2 kDirections[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};

void collectButtons(const engine::Node& node, std::vector<Vec2>& places) {
    // A hidden node hides all below it, so the whole branch is skipped.
    if (!node.isVisible()) return;
    const Vec2 place = node.convertToWorldSpace({0, 0});
    const bool isButton = dynamic_cast<const cc::UIButton*>(&node) || dynamic_cast<const LevelButton*>(&node);
    if (isButton && engine::Viewport::instance().getVisibleRect().contains(place)) places.push_back(place);
    for (const auto& child : node.getChildren()) collectButtons(*child, places);
}

struct Monkey {
    Driver& driver;

    template <class List>
    auto pick(const List& list) {
        // The list must not be empty; pressButton() checks that before it calls.
        return list[driver.whims().below(static_cast<int>(std::size(list)))];
    }

    Vec2 anywhere() {
        const engine::Size screen = engine::Viewport::instance().getVisibleSize();
        // Braces fix the order of the two draws, x before y. As arguments of a call they could
        // come in either order, and a seed would not repeat across compilers.
        return {driver.whims().range(0, screen.width), driver.whims().range(0, screen.height)};
    }

    void tap() { driver.touch(anywhere()); }
    void back() { driver.back(); }

    void pressButton() {
        const auto& ui = cc::UIManager::instance();
        std::vector<Vec2> places;
        if (const cc::UIBase* form = ui.isPopUpFormExit() ? ui.getTopPopUpForm() : ui.getCurrentForm())
            collectButtons(*form, places);
        driver.touch(places.empty() ? anywhere() : pick(places));
    }

    /// Chance alone would seldom get through a tutorial, and never win a level.
    void playWell() {
        if (const auto gesture = gestureForTutorial()) {
            const auto [from, to] = *gesture;
            return from == to ? driver.touch(from) : driver.drag(from, to);
        }
        const BoardPlayer board(driver);
        // The board is asked about input only if it is on screen. Without a move to make, the next
        // line taps anywhere.
        const auto move = board.isOnScreen() && board.takesInput() ? Bot::chooseMove(board.logic()) : std::nullopt;
        move ? driver.drag(board.positionOf(move->from), board.positionOf(move->to)) : tap();
    }

    void swipe() {
        const Vec2 from = anywhere();
        driver.drag(from, from + pick(kDirections) * kSwipeLength);
    }

    void fling() {
        // Drawn on its own line for the same reason: the order of two anywhere() calls in one call
        // is not fixed.
        const Vec2 from = anywhere();
        driver.drag(from, anywhere());
    }
};

/// A habit is listed as often as it should occur.
constexpr void (Monkey::*kHabits[])() = {
    &Monkey::swipe, &Monkey::swipe, &Monkey::swipe, &Monkey::playWell,    &Monkey::playWell,    &Monkey::playWell,
    &Monkey::tap,   &Monkey::tap,   &Monkey::fling, &Monkey::pressButton, &Monkey::pressButton, &Monkey::back,
};

}  // namespace

void playLikeAMonkey(Driver& driver, int ticks) {
    Monkey monkey{driver};
    const int start = driver.ticks();
    const auto left = [&] { return ticks - (driver.ticks() - start); };
    // A round takes at most 10 ticks of gesture and 12 of rest, so it starts only with 22 or more
    // left and can't overrun. Of 30 ticks, a swipe and a rest of 5 leave 15, which are then waited
    // out to make the total exact.
    while (left() >= Driver::kDragTicks + kLongestRest) {
        (monkey.*monkey.pick(kHabits))();
        driver.wait(driver.whims().between(0, kLongestRest));
    }
    driver.wait(left());
}

void pressAnyButton(Driver& driver) {
    Monkey{driver}.pressButton();
}

void makeAGoodMove(Driver& driver) {
    Monkey{driver}.playWell();
}

}  // namespace drive
