/*
 * Plays the map's opening while the teaching levels last, as a chain of delayed actions, scrolls
 * and animation callbacks. Construction closes the map off and starts the fire's sound;
 * showProgress() or resume() then picks a path from the saved flags. Most paths meet in
 * guideBubbleLogic(), which offers the next level. The win that reaches kWelcome goes through the
 * welcome, the gift and a tour of the road instead, and ends in onMapRevealed. The callbacks have
 * to be set before either entry call, because some of them can run before that call returns.
 */
#include "screens/map/entry/FirstMapTutorial.h"

#include <utility>

#include "common/RefreshEvents.h"
#include "common/Tools.h"
#include "component/animation/Spine.h"
#include "component/sound/SoundManager.h"
#include "component/ui/UIManager.h"
#include "engine/scene/Viewport.h"
#include "engine/widgets/ScrollView.h"
#include "forms/rewards/UIFormItemTip.h"
#include "player/GameData.h"
#include "player/profile/UserManager.h"
#include "screens/map/MapLevels.h"
#include "screens/map/ScrollMap.h"
#include "screens/map/Steps.h"
#include "screens/map/entry/GuideBubble.h"
#include "screens/map/pages/LevelButton.h"
#include "screens/map/pages/TileMap.h"

namespace {

constexpr const char* kIntroBars[] = {"or25", "or26"};
constexpr auto kSceneGroup = "object1";
constexpr auto kFireSound = "music/fire.mp3";
constexpr zun::Goods kWelcomeGift{ItemType::Gems, 30};

constexpr float kOpenScreens = 1.4f;
constexpr int kOpeningCloudsZ = 10001;
// How far above the camp the view rests, in percent of its range.
constexpr float kRestingLift = 20;
// Subtracted from the camp's percent like the lift above. With the camp at 90, the resting view is
// at 70 and the first descent stops at 40.
constexpr float kFirstVisitLift = 50;

// Pip lights the fire on the first visit, and puts it out on the last.
constexpr int kFirstVisitLevel = 2;
constexpr float kSecondsBeforeFire = 2;
constexpr float kSecondsBeforeFireOut = 6;

constexpr float kSecondsBeforeDescent = 0.3f;
constexpr float kDescentSeconds = 3;
constexpr float kSecondsAfterArrival = 0.6f;
constexpr float kSecondsAroundCampStep = 0.5f;

// The tour of the road, once the clouds have parted.
constexpr float kSettleSeconds = 1;
// Counted from the moment the clouds begin to part: the view settles for 1 second, rests for 0.8,
// and climbs from 1.8 to 8 seconds.
constexpr float kSecondsBeforeClimb = kSettleSeconds + 0.8f;
constexpr float kClimbSeconds = 6.2f;
constexpr float kSecondsPerButton = 0.2f;
constexpr float kSecondsAtTeaser = 1.5f;
constexpr float kReturnSeconds = 3;
constexpr float kSecondsBeforeOpening = 2;

int lastLevelOf(const TileMap& firstPage) {
    return static_cast<int>(firstPage.buttons().size());
}

// Read here and not changed. MapEntry::checkSaveData() clears the flag once the top level reaches
// kWelcome or the tutorial is complete.
bool isFirstVisit() {
    return UserManager::instance().userRef().isFirstTimeEnterMapCover;
}

void lightFire() {
    cc::SoundManager::instance().playSound(kFireSound, true);
}

// Can run twice, from the timer of the last camp step and again when the node leaves the scene.
void putFireOut() {
    cc::SoundManager::instance().setLoopSoundStop(kFireSound);
}

}  // namespace

// camp_ must be initialised before nextPage_, which is found by counting the camp's buttons. With
// 20 buttons there, nextPage_ is the page that holds level 21.
FirstMapTutorial::FirstMapTutorial(cc::UIBase& form, ScrollMap& map, int level)
    : form_(form),
      map_(map),
      camp_(map.firstPage()),
      nextPage_(map.getPageWithLevel(lastLevelOf(camp_) + 1)),
      level_(level) {
    closeMapOff();
    // Read now because guideBubbleLogic() clears the flag later. Just after the win that leads to
    // level 2, the sound waits 2 seconds; on other visits the fire is already burning and gets no
    // delay.
    const bool isFireNew = level == kFirstVisitLevel && GameData::instance().isNewLevelUnlock;
    Tools::doDelayAction(this, isFireNew ? kSecondsBeforeFire : 0, lightFire);
    setOnExitCallback(putFireOut);
}

// partClouds() and revealButtons() undo all of this, so anything more that is closed off here
// needs its counterpart there.
void FirstMapTutorial::closeMapOff() {
    map_.limitHeight(kOpenScreens);
    for (const TileMap* page : {&camp_, &nextPage_}) {
        // The button remembers this, so a later change of its level or state does not bring it
        // back into view.
        for (LevelButton* button : page->buttons()) button->setButtonVisibleAndTouch(false);
    }

    cloudWall_ = cc::Spine::create("cloudwall");
    // cloudWall_ then stays null, which is why partClouds() checks it before removing it.
    if (!cloudWall_) return;
    mapSteps::loop(cloudWall_, "stand");
    cloudWall_->setPosition({engine::Viewport::instance().getVisibleSize().width / 2,
                             camp_.getAnimationPosInTileMap(kSceneGroup, "cloudwall").y});
    camp_.addChild(cloudWall_);
}

float FirstMapTutorial::campPercent() const {
    return map_.getScrollorPercentWhenPosInCenter(camp_.getAnimationPosInTileMap(kSceneGroup, "scene_guide"));
}

void FirstMapTutorial::scrollToTeachingAniCenter() {
    map_.view().jumpToPercent(campPercent() - kRestingLift);
}

void FirstMapTutorial::showIntroBars() {
    for (const char* name : kIntroBars) {
        form_.showElement(name);
        if (auto* bar = form_.find(name)) bar->runEnterAction();
    }
}

void FirstMapTutorial::hideIntroBars() {
    for (const char* name : kIntroBars) {
        if (auto* bar = form_.find(name)) bar->runOutAction();
    }
}

// From level to level.

void FirstMapTutorial::showProgress() {
    // The first visit has its own opening, whether or not a win has just been recorded.
    if (isFirstVisit()) return playFirstVisit();
    playCampStep();
}

// Has no branch for the welcome: while the tutorial is unfinished at kWelcome,
// MapEntry::checkSaveData() marks the level as new, which leads to showProgress().
void FirstMapTutorial::resume() {
    if (isFirstVisit()) return playFirstVisit();
    scrollToTeachingAniCenter();
    camp_.addTeachingAnimationInFirstMap(level_);
    guideBubbleLogic();
}

// The descent and the clouds run side by side. The camp's animation waits for the clouds to
// finish, not for the scroll.
void FirstMapTutorial::playFirstVisit() {
    map_.view().jumpToTop();
    Tools::doDelayAction(this, kSecondsBeforeDescent,
                         [this] { map_.view().scrollToPercent(campPercent() - kFirstVisitLift, kDescentSeconds); });

    auto* clouds = cc::Spine::create("loading_cloud");
    // The clouds hang on the form and not on the scrolling map, so the descent does not carry them
    // along. That is also why the screen's centre is converted to the form's space.
    if (clouds) clouds->setPosition(form_.convertToNodeSpace(engine::Viewport::instance().getVisibleSize().centre()));
    form_.addChild(clouds, kOpeningCloudsZ);
    mapSteps::playOnce(clouds, "show", [this, clouds] {
        if (clouds) clouds->removeFromParent();
        showIntroBars();
        camp_.addTeachingAnimationInFirstMap(level_ - 1, [this] {
            hideIntroBars();
            Tools::doDelayAction(this, kSecondsAfterArrival, [this] { guideBubbleLogic(); });
        });
    });
}

void FirstMapTutorial::playCampStep() {
    // Reaching kWelcome means that the last teaching level has been won, so there is no further
    // bubble to show.
    const bool isLast = level_ == mapLevels::kWelcome;
    scrollToTeachingAniCenter();
    Tools::doDelayAction(this, kSecondsAroundCampStep, [this] { showIntroBars(); });
    if (isLast) Tools::doDelayAction(this, kSecondsBeforeFireOut, putFireOut);

    // The step belongs to the level just won: with top level 4, it plays step 3.
    camp_.playTeachingAnimationInFirstMap(level_ - 1, [this, isLast] {
        hideIntroBars();
        Tools::doDelayAction(this, kSecondsAroundCampStep, [this, isLast] { isLast ? welcome() : guideBubbleLogic(); });
    });
}

void FirstMapTutorial::guideBubbleLogic() {
    // From here on the win counts as shown, and coming back to the map without another one takes
    // the resume() path.
    GameData::instance().isNewLevelUnlock = false;
    // The bubble gets its own copy of the callback. If its control is missing, it calls it while
    // being constructed, so onBubbleShown can come before onLevelOffered.
    engine::make<GuideBubble>(map_, level_, onBubbleShown);
    onLevelOffered();
}

// The end.

void FirstMapTutorial::welcome() {
    mapSteps::afterClosing(cc::popUp("welcome"), *this, [this] { giveWelcomeGift(); });
}

void FirstMapTutorial::giveWelcomeGift() {
    // Both are saved in one tick. Whenever the player quits, they have either the gift or the welcome still to come.
    const auto grant = [] {
        // grant is handed to the tip and called again once the tip has closed. This check makes
        // the second call do nothing, so the 30 gems are added once.
        if (mapLevels::isTutorialComplete()) return;
        UserManager::instance().addItem(kWelcomeGift.id, kWelcomeGift.count);
        UserManager::instance().setIsFirstMapTeachingComplete(true);
    };
    mapSteps::afterClosing(zun::UIFormItemTip::show(kWelcomeGift, grant), *this, [this, grant] {
        grant();
        partClouds();
    });
}

void FirstMapTutorial::partClouds() {
    mapSteps::playOnce(cloudWall_, "dead", [this] {
        // The member is cleared before the node goes, so it does not point at a removed wall.
        if (cloudWall_) std::exchange(cloudWall_, nullptr)->removeFromParent();
    });
    refresh::fire(refresh::kMapLivesAndCurrency);
    map_.openWholeMap();
    map_.view().scrollToBottom(kSettleSeconds);
    Tools::doDelayAction(this, kSecondsBeforeClimb, [this] {
        // Nothing waits for the climb to arrive; the end of the tour is timed by the buttons
        // below.
        map_.scrollToLevelId(
            lastLevelOf(camp_), [] {}, kClimbSeconds);
    });

    float seconds = kSettleSeconds;
    // The second page starts where the first one ends. With 20 and 15 buttons, the first page runs
    // from 1 to 5 seconds, the second to 8, and endTour() follows at 8.
    for (const TileMap* page : {&camp_, &nextPage_}) seconds += revealButtons(*page, seconds);
    Tools::doDelayAction(this, seconds, [this] { endTour(); });
}

float FirstMapTutorial::revealButtons(const TileMap& page, float delay) {
    float seconds = 0;
    for (LevelButton* button : page.buttons()) {
        seconds += kSecondsPerButton;
        // The delay is run on the button that the callback captures, not on the tutorial.
        Tools::doDelayAction(button, delay + seconds, [button] {
            button->setButtonVisibleAndTouch(true);
            button->addButtonAppearEffect();
        });
    }
    return seconds;
}

void FirstMapTutorial::endTour() {
    if (LevelButton* button = map_.getButtonWithLevel(mapLevels::kTreatStart))
        button->showLittleTargetAni(LevelButton::LevelTargetState::TeaserAppears);
    // The opening is timed from here and not from the scroll's arrival, so changing kReturnSeconds
    // does not move it.
    Tools::doDelayAction(
        this, kSecondsAtTeaser, [this] { map_.view().scrollToBottom(kReturnSeconds); }, kSecondsBeforeOpening,
        onMapRevealed);
}
