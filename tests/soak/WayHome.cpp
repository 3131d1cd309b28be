#include "soak/WayHome.h"

#include <fmt/format.h>

#include <algorithm>

#include "component/ui/UIBase.h"
#include "drive/BoardPlayer.h"
#include "drive/Driver.h"
#include "drive/Monkey.h"
#include "drive/TutorialGesture.h"

namespace soak {
namespace {

constexpr int kMostSteps = 1000;
constexpr int kTicksPerStep = 20;
constexpr auto kSettings = "setting";

struct Exit {
    const char* form;
    const char* button;
};

/// Where the way on is known. On any other form, buttons are tried at random.
constexpr Exit kExits[] = {
    {"map", "bt3"}, {"battleui", "bt1"}, {"pause", "bt6"}, {"exit", "bt2"}, {"retry", "bt2"},
};

bool boardIsBusy(drive::Driver& game) {
    const drive::BoardPlayer board(game);
    return game.forms().size() == 1 && board.isOnScreen() && !board.takesInput();
}

void takeStep(drive::Driver& game) {
    if (drive::gestureForTutorial()) return drive::makeAGoodMove(game);
    const auto forms = game.forms();
    if (forms.empty() || boardIsBusy(game)) return;

    // A tutorial or an animation may have the known way barred, so now and then another is tried.
    const auto* exit = std::ranges::find(kExits, forms.back(), &Exit::form);
    const bool triesAnother = game.whims().below(4) == 0;
    if (exit == std::end(kExits) || triesAnother)
        return game.whims().below(2) == 0 ? game.back() : drive::pressAnyButton(game);

    // A new player's first levels have no pause button: the way out is to play them.
    const bool isShown = game.element(exit->form, exit->button).isShown();
    isShown ? game.tap(exit->form, exit->button) : drive::makeAGoodMove(game);
}

}  // namespace

void findTheWayHome(drive::Driver& game) {
    game.host().answerWith(DesktopHost::Answer::No);
    bool hasSeenBareMap = false;
    for (int step = 0; step < kMostSteps; ++step) {
        const auto forms = game.forms();
        if (hasSeenBareMap && forms == std::vector<std::string>{"map", kSettings}) return;
        hasSeenBareMap = forms == std::vector<std::string>{"map"};
        takeStep(game);
        game.wait(kTicksPerStep);
    }
    throw drive::Failure(fmt::format("a dead screen at tick {}: [{}]", game.ticks(), fmt::join(game.forms(), ", ")));
}

}  // namespace soak
