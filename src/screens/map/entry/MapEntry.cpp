/*
 * Chooses and runs what plays when the map opens. checkSaveData() first settles the flags, then
 * unLockNewLevel() places the pages and the avatar and takes one of three paths: the tutorial, the
 * sequence after a win, or a plain jump to the level last chosen. The first two can meet in
 * startNextLevelLogical(), which opens the level and sends the avatar there.
 */
#include "screens/map/entry/MapEntry.h"

#include "common/RefreshEvents.h"
#include "engine/base/Log.h"
#include "engine/widgets/ScrollView.h"
#include "player/GameData.h"
#include "player/profile/UserManager.h"
#include "screens/map/MapLevels.h"
#include "screens/map/ScrollMap.h"
#include "screens/map/UIFormMainMenu.h"
#include "screens/map/entry/FirstMapTutorial.h"
#include "screens/map/entry/MapAvatar.h"
#include "screens/map/entry/TreatStep.h"
#include "screens/map/pages/LevelButton.h"
#include "screens/map/pages/TileMap.h"

void MapEntry::checkSaveData() {
    auto& user = UserManager::instance();
    const int top = user.topLevel();
    // The tutorial's flags are settled first, as the lines below depend on them. A player past
    // kWelcome, or a catalogue without that level, has no tutorial left to finish.
    if (top > mapLevels::kWelcome || !mapLevels::exists(mapLevels::kWelcome)) user.setIsFirstMapTeachingComplete(true);
    if (top >= mapLevels::kWelcome || mapLevels::isTutorialComplete()) user.setIsFirstTimeEnterMapCover(false);

    bool& isNewLevel = GameData::instance().isNewLevelUnlock;
    // The welcome was cut short before its gift was saved, so the last win is treated as new and
    // the welcome plays again.
    if (!mapLevels::isTutorialComplete() && top == mapLevels::kWelcome) isNewLevel = true;
    if (TreatStep::isDueAt(top)) isNewLevel = true;
    // Comes last so that it overrides the two lines above. The sequence goes from top - 1 to top,
    // so for top level 12 both 11 and 12 must exist.
    if (!mapLevels::exists(top) || !mapLevels::exists(top - 1)) isNewLevel = false;
}

MapEntry::MapEntry(zun::UIFormMainMenu& form, ScrollMap& map) : form_(form), map_(map), level_(mapLevels::top()) {}

void MapEntry::unLockNewLevel(Completion completion) {
    completion_ = std::move(completion);
    const bool isNewLevel = GameData::instance().isNewLevelUnlock;
    map_.placePagesAround(level_);
    // After a win the avatar starts on the passed level, so that runIcon() has a way to walk.
    avatar_ = engine::make<MapAvatar>(map_, isNewLevel ? level_ - 1 : level_);
    if (isNewLevel || !mapLevels::isTutorialComplete()) avatar_->setOpacity(0);

    // Asked before isNewLevel, which can be set during the tutorial as well.
    if (!mapLevels::isTutorialComplete()) return runTutorial(isNewLevel);
    if (isNewLevel) return showPassedLevel();
    map_.jumpToLevelId(GameData::instance().levelId);
    completion_(level_, Arrival::AlreadyThere);
}

void MapEntry::runTutorial(bool isNewLevel) {
    auto* tutorial = engine::make<FirstMapTutorial>(form_, map_, level_);
    addChild(tutorial);
    // Each path through the tutorial ends in the completion once: through the bubble, or through
    // the opening of the level after the tour.
    tutorial->onLevelOffered = [this] { handBackControls(); };
    tutorial->onBubbleShown = [this] { completion_(level_, Arrival::AlreadyThere); };
    tutorial->onMapRevealed = [this] { startNextLevelLogical(); };
    if (isNewLevel) return tutorial->showProgress();
    tutorial->resume();
}

void MapEntry::showPassedLevel() {
    const int passed = level_ - 1;
    // Scrolling stays off until arrive(), so the player cannot drag the map away from the stars,
    // the treat's pan or the walk.
    map_.view().setTouchEnabled(false);
    map_.jumpToLevelId(passed);

    auto* treat = engine::make<TreatStep>(form_, map_, [this] { startNextLevelLogical(); });
    addChild(treat);
    const auto showTreat = [treat] { treat->treatAniButtonAction(); };
    // Its page node may have gone on to show other levels already, if pages are lower than the screen.
    LevelButton* button = map_.getButtonWithLevel(passed);
    if (!button) {
        engine::logWarning("the map has no button for level {} as it opens", passed);
        return showTreat();
    }
    button->runStars(map_.getPageWithLevel(passed), showTreat);
}

void MapEntry::startNextLevelLogical() {
    // The treat's pan may have taken the pages away. They must be back while the new level still counts as locked.
    map_.placePagesAround(level_);
    // Cleared after the pages are placed and before the effect, so that a button which works out
    // its state from now on sees the level as open.
    GameData::instance().isNewLevelUnlock = false;

    LevelButton* button = map_.getButtonWithLevel(level_);
    button->playUnlockEffect([this, button] {
        // The button becomes usable when its effect ends, and the avatar sets off only then.
        button->unlock();
        avatar_->runIcon(level_, [this] { arrive(); });
    });
}

void MapEntry::arrive() {
    map_.view().setTouchEnabled(true);
    handBackControls();
    completion_(level_, Arrival::NewLevel);
}

void MapEntry::handBackControls() const {
    refresh::fire(refresh::kMapSettingsButton);
    refresh::fire(refresh::kMapTouch);
}
