/*
 * Draws one level's button and keeps its look, touch, stars and gift chest in step with the
 * player's progress. setLevel() can give the same node another level; it works out the state
 * again, and switchState() applies it to all the parts. The effects change only the animation for
 * a while and then rest in a loop that suits the state. They report back through callbacks, which
 * MapEntry chains together.
 */
#include "screens/map/pages/LevelButton.h"

#include <array>
#include <utility>

#include "common/LevelStart.h"
#include "common/Time.h"
#include "common/Tools.h"
#include "component/animation/AniPlayer.h"
#include "component/animation/Spine.h"
#include "component/sound/SoundManager.h"
#include "component/ui/UIManager.h"
#include "component/ui/controls/UIButton.h"
#include "engine/actions/Actions.h"
#include "player/GameData.h"
#include "player/offers/TreatManager.h"
#include "player/profile/UserManager.h"
#include "screens/map/MapLevels.h"
#include "screens/map/Steps.h"

namespace {

namespace act = engine::act;

constexpr auto kLayout = "maplist";
constexpr auto kControl = "or3";
constexpr auto kButton = "bt1";
constexpr auto kNumberLabel = "tb1";
constexpr auto kCurrentMark = "or6";
constexpr auto kOpenParts = "or16";
constexpr std::array kStars{"or7", "or10", "or9"};
constexpr auto kChestHolder = "or22";
constexpr auto kChestTimeLabel = "tb5";

constexpr auto kChest = "spine";
constexpr auto kChestTimer = "perFrameCheckGiftChange";

// The stars' actions follow one another: star 0 plays action 3, and star 2 plays action 5.
constexpr int kFirstStarAction = 3;
constexpr int kStarZ = 2000;
constexpr float kSecondsBetweenStars = 0.15f;
constexpr float kSecondsBeforeSparkle = 0.2f;
constexpr float kSecondsBeforeNumber = 0.7f;
constexpr float kNumberFadeSeconds = 0.3f;

}  // namespace

bool LevelButton::init() {
    control_ = cc::UIManager::instance().createUIControlByName(kLayout, kControl);
    auto* button = control_ ? control_->find<cc::UIButton>(kButton) : nullptr;
    // The other methods use these parts without checking them, so a button whose init() failed
    // must not be used.
    if (!button || !button->getAniPlayer()) return false;
    button_ = button;
    player_ = button->getAniPlayer()->getPlayer();
    number_ = control_->find(kNumberLabel);
    if (!player_ || !number_) return false;

    control_->setHomePosition({0, 0});
    // level_ is read at the tap, so the handler stays right after setLevel() has changed the
    // level.
    control_->onTap(kButton, [this] { zun::openLevelStart(level_); });
    addChild(control_);
    switchState(State::Locked);
    return true;
}

void LevelButton::setLevel(int level) {
    level_ = level;
    // A chest and its timer may still belong to the level shown before. A locked level brings up
    // its own through switchState().
    hideMapGift();
    initNormal();
}

void LevelButton::initNormal() {
    const auto& user = UserManager::instance();
    const int top = user.topLevel();
    // The last level has no next one to make it a passed one.
    const bool isLastAndWon = level_ == top && !mapLevels::exists(top + 1) && user.isLevelPass(top);
    // With top level 12, level 11 is passed. Level 12 is passed only if it has been won and there
    // is no level 13.
    if (level_ < top || isLastAndWon) return switchState(State::Passed);
    // While a win still waits for its sequence, the top level looks locked, so that the unlock
    // effect has something to open.
    switchState(level_ == top && !GameData::instance().isNewLevelUnlock ? State::Current : State::Locked);
}

void LevelButton::switchState(State state) {
    state_ = state;
    const bool isOpen = state != State::Locked;
    loop(isOpen ? Look::Open : lockedLook());
    control_->showElement(kOpenParts, isOpen);
    control_->showElement(kCurrentMark, state == State::Current);
    control_->setLabel(kNumberLabel, level_);
    number_->setVisible(isOpen);

    // Stars belong to passed levels; a current level shows none, whatever its score.
    const int earned = state == State::Passed ? stars() : 0;
    // With two stars earned, "or7" and "or10" are shown and "or9" is hidden.
    for (int star = 0; star < std::ssize(kStars); ++star) control_->showElement(kStars[star], star < earned);

    // Needs state_ and level_ to be up to date, as both decide whether the button takes touches.
    refreshTouch();
    if (!isOpen) showMapGift();
}

void LevelButton::setButtonVisibleAndTouch(bool on) {
    isRevealed_ = on;
    refreshTouch();
}

void LevelButton::refreshTouch() {
    // Visibility comes first, because the touch below is derived from it. A level missing from the
    // catalogue stays hidden even on a revealed button.
    setVisible(isRevealed_ && mapLevels::exists(level_));
    button_->setEnableUserTouch(isVisible() && state_ != State::Locked);
}

int LevelButton::stars() const {
    const LevelMapMeta* meta = LevelCatalogue::instance().getMeta(level_);
    return meta ? meta->starsFor(UserManager::instance().getUserScore(level_)) : 0;
}

bool LevelButton::isTeachingLevel() const {
    return level_ <= LevelCatalogue::kTeachingLevelCount;
}

// The order matters: a teaching level keeps its own look, and the teaser's level shows the teaser
// even if it is the target. A target looks plainly locked while the map pans to it.
LevelButton::Look LevelButton::lockedLook() const {
    if (isTeachingLevel()) return Look::TeachingLocked;
    if (level_ == mapLevels::kTreatStart && mapLevels::isTutorialComplete()) return Look::Teaser;
    const auto& treat = TreatManager::instance();
    const bool isTarget = treat.isOpen() && level_ == treat.nowTreatLevel();
    return isTarget && !treat.isMapTreatAnimating ? Look::Target : Look::Locked;
}

void LevelButton::drawNumber(engine::Renderer& renderer) const {
    // The number is visited directly here, apart from its button, so the button's visibility has
    // to be checked by hand.
    if (isVisible()) number_->visit(renderer, number_->getParent()->getNodeToWorldTransform());
}

// Animations.

void LevelButton::loop(Look look) {
    // Drops the callback of an effect that was cut short, so that it cannot fire during the loop.
    player_->setPlayOverFunction({});
    player_->setActionID(static_cast<int>(look));
    player_->setPlayState(cc::AniPlayState::Loop);
}

void LevelButton::playOnce(Look look, std::function<void()> then) {
    player_->setActionID(static_cast<int>(look));
    player_->setPlayState(cc::AniPlayState::Once);
    player_->setPlayOverFunction(std::move(then));
}

void LevelButton::changeLook(Look transition, Look resting) {
    playOnce(transition, [this, resting] { loop(resting); });
}

void LevelButton::runStars(engine::Node& layer, std::function<void()> done) {
    // Taking the old count also resets it, so the same stars do not pop again on a later call.
    const int first = std::exchange(GameData::instance().oldStarCount, 0);
    const int count = stars();
    // Nothing new was earned, so the caller goes on at once.
    if (first >= count) return done();

    for (int star = first; star < count; ++star) {
        control_->hideElement(kStars[star]);
        // Only the last star carries done. Going from one star to three, stars 1 and 2 pop after
        // 0.15 and 0.3 seconds, and star 2 reports back.
        const std::function<void()> then = star == count - 1 ? done : nullptr;
        Tools::doDelayAction(this, static_cast<float>(star) * kSecondsBetweenStars,
                             [this, &layer, star, then] { popStar(layer, star, then); });
    }
}

void LevelButton::popStar(engine::Node& layer, int index, const std::function<void()>& done) {
    const auto land = [this, index, done] {
        control_->showElement(kStars[index]);
        if (done) done();
    };
    const cc::UIBase* box = control_->find(kStars[index]);
    auto* star = cc::AniPlayer::create("map_star", {.actionId = kFirstStarAction + index});
    // Without the flying star the real one is simply shown, and done still runs, so the map's
    // opening does not get stuck here.
    if (!box || !star) return land();

    star->setPlayState(cc::AniPlayState::Once);
    star->setPlayOverFunction([star, land] {
        cc::retire(*star);
        land();
    });
    // The star flies on the given layer, above the buttons' own parts, so its place is converted
    // from the box through world space.
    star->setPosition(layer.convertToNodeSpace(box->convertToWorldSpace({0, 0})));
    layer.addChild(star, kStarZ);
}

void LevelButton::playUnlockEffect(std::function<void()> done) {
    // Past the teaching levels the opening starts at once; for a teaching level the button stirs
    // first, and the opening waits for that to end.
    if (mapLevels::top() > LevelCatalogue::kTeachingLevelCount) return addBeginNextLevelButtonEffect(std::move(done));
    playOnce(Look::TeachingStirs, [this, done] { addBeginNextLevelButtonEffect(done); });
}

void LevelButton::addBeginNextLevelButtonEffect(std::function<void()> done) {
    cc::SoundManager::instance().playSound("sounds/level_open.mp3");
    changeLook(Look::Opens, Look::Open);
    // done hangs on the sparkle and not on the button's own animation, so the two can be timed
    // apart.
    Tools::doDelayAction(this, kSecondsBeforeSparkle, [this, done = std::move(done)] {
        auto* sparkle = cc::Spine::create("chapter_current");
        button_->addChild(sparkle);
        mapSteps::playOnce(sparkle, "chapter_show", [sparkle, done] {
            if (sparkle) cc::retire(*sparkle);
            done();
        });
    });
}

void LevelButton::addButtonAppearEffect() {
    // On the tour, ordinary levels appear locked, while the teaching levels, already won, open up
    // below.
    if (!isTeachingLevel()) return changeLook(Look::Appears, Look::Locked);

    changeLook(Look::Opens, Look::Open);
    for (cc::UIBase* part : {control_->find(kOpenParts), number_}) {
        if (!part) continue;
        part->setOpacity(0);
        // The parts stay transparent for 0.7 seconds while the button opens, and are fully shown
        // after 1.
        part->runAction(act::sequence({act::delay(kSecondsBeforeNumber), act::fadeIn(kNumberFadeSeconds)}));
    }
}

void LevelButton::showLittleTargetAni(LevelTargetState state) {
    switch (state) {
        case LevelTargetState::TeaserAppears: return changeLook(Look::TeaserAppears, Look::Teaser);
        case LevelTargetState::TeaserLeaves: return changeLook(Look::TeaserLeaves, Look::Locked);
        case LevelTargetState::TargetAppears: return changeLook(Look::TargetAppears, Look::Target);
        case LevelTargetState::TargetLeaves: return changeLook(Look::TargetLeaves, Look::Locked);
    }
}

// The gift chest.

void LevelButton::showMapGift() {
    const int endTime = UserManager::instance().getUserMapGiftTime(level_);
    cc::UIBase* holder = control_->find(kChestHolder);
    // An end time equal to the present second still counts as running; the chest goes one second
    // later.
    if (!holder || endTime < unixNow()) return hideMapGift();

    holder->setVisible(true);
    // A chest that is already there is kept, so repeated switches to the locked state do not stack
    // them.
    if (auto* chest = holder->getChildByName(kChest) ? nullptr : cc::Spine::create("chapter")) {
        chest->setName(kChest);
        mapSteps::loop(chest, "gift_stand");
        holder->addChild(chest);
    }
    schedule(kChestTimer, 0, [this, endTime](float) { perFrameCheckGiftChange(endTime); });
    // Sets the label before the first frame. It comes after the scheduling so that, if the time
    // has just run out, hideMapGift() also stops the new timer.
    perFrameCheckGiftChange(endTime);
}

void LevelButton::perFrameCheckGiftChange(int endTime) {
    if (endTime < unixNow()) return hideMapGift();
    control_->setLabel(kChestTimeLabel, Tools::convertSecondToMinuteFormat(secondsUntil(endTime), false, false));
}

void LevelButton::hideMapGift() {
    // Stopped before the holder is looked up, so the timer ends even where the layout has no
    // holder.
    unschedule(kChestTimer);
    cc::UIBase* holder = control_->find(kChestHolder);
    if (!holder) return;
    holder->setVisible(false);
    if (auto* chest = holder->getChildByName(kChest)) chest->removeFromParent();
}
