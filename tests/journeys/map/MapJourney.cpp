/*
 * Shared steps for tests on the map: prepare a catalogue and a player, arrive on the map, and find
 * and touch its controls. What the player owns has to be preset before the game starts, while the
 * managers are changed after it. Helpers that need a map, a button or a form throw drive::Failure
 * when it is not there, so a test stops with a message instead of using a null pointer.
 */
#include "journeys/map/MapJourney.h"

#include <fmt/core.h>

#include "player/GameData.h"
#include "player/profile/UserManager.h"
#include "screens/map/ScrollMap.h"
#include "screens/map/UIFormMainMenu.h"

void MapJourney::useLevels(int count) {
    std::string level =
        "moves: 20\ngoals: {red: 3}\ncolours: [red, green, blue, yellow]\nstars: [10, 20, 30]\nboard: |\n";
    // Nine rows of nine open cells. The two leading spaces keep them inside the YAML block that
    // "board: |" begins.
    for (int row = 0; row < 9; ++row) level += "  . . . . . . . . .\n";
    support::SourceFiles files;
    for (int id = 1; id <= count; ++id) files[fmt::format("levels/{:03}.yaml", id)] = level;
    // The options keep just a path, so the built catalogue lives in a member and outlasts this
    // call. Call this before the game starts.
    options().levels = catalogue_.emplace(files).out().path("data/levels.json");
}

void MapJourney::startAt(int topLevel) {
    preset("UserDefault_TopLevelId", topLevel);
    preset("UserDefault_isFirstMapTeachingComplete", "true");
    start();
    game().until("cover");
    // Keeps the daily gift from popping up in tests that are about something else. One that wants
    // it turns it on again after this call.
    user().setIsCanGetDailyGift(false);
}

void MapJourney::arriveAfterWin() {
    // With a top level of 23, the level just won is 22.
    GameData::instance().levelId = user().topLevel() - 1;
    GameData::instance().isNewLevelUnlock = true;
    game().goToMap();
}

void MapJourney::untilFree() {
    const auto isFree = [&] {
        // Null while no map is open, so this can also be called before the map has come.
        const auto* form = GameData::instance().mapForm;
        return form && form->isTouchEnable() && game().forms().size() == 1;
    };
    game().until(isFree, "the map to take touches");
    game().until("map");
}

UserManager& MapJourney::user() {
    return UserManager::instance();
}

ScrollMap& MapJourney::map() {
    const auto* form = GameData::instance().mapForm;
    if (!form || !form->scrollMap()) throw drive::Failure("no map is open");
    return *form->scrollMap();
}

LevelButton& MapJourney::button(int level) {
    LevelButton* found = map().getButtonWithLevel(level);
    if (!found) throw drive::Failure(fmt::format("level {} has no button", level));
    return *found;
}

cc::UIBase* MapJourney::copyOf(const std::string& element, const engine::Node& root) {
    for (const auto& child : root.getChildren()) {
        auto* control = dynamic_cast<cc::UIBase*>(child.get());
        // The map form's own controls can bear the same name, so those are passed over and the
        // search goes on below them.
        if (control && control->getElementName() == element && control->getFormName() != "map") return control;
        if (cc::UIBase* below = copyOf(element, *child)) return below;
    }
    return nullptr;
}

void MapJourney::tapWhenShown(const std::string& element) {
    constexpr int kTicksToFadeIn = 60;
    const auto isReady = [&] {
        const cc::UIBase* control = copyOf(element, map());
        return control && control->isShown();
    };
    game().until(isReady, element);
    game().wait(kTicksToFadeIn);
    // Looked up again after the wait, so the touch goes to where the control stands now.
    game().touch(placeOf(*copyOf(element, map())));
}

void MapJourney::tapUntilClosed(const std::string& form, const std::string& element) {
    constexpr int kTicksBetweenTaps = 40;
    game().until(form);
    for (int taps = 0; game().isOpen(form); ++taps) {
        // Each round waits up to 40 ticks, so this gives up once the rounds together exceed the
        // driver's patience.
        if (taps * kTicksBetweenTaps > drive::Driver::kPatienceTicks) throw drive::Failure(form + " does not close");
        game().tap(form, element);
        // Stops as soon as the form has closed, so that no further tap falls on whatever opens
        // next.
        for (int tick = 0; tick < kTicksBetweenTaps && game().isOpen(form); ++tick) game().wait(1);
    }
}

void MapJourney::expectOpens(int level) {
    game().touch(placeOf(button(level)));
    game().until("standby");
    // The space before the number matters: " 1" does not match a title that ends in 21.
    EXPECT_THAT(game().text("standby", "tb1"), testing::EndsWith(fmt::format(" {}", level)));
    game().back();
    untilFree();
}
