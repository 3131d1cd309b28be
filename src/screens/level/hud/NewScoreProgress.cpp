/*
 * Shows the score as a number and as a bar that follows it frame by frame. `setScore` sets a
 * target and a step, `update` moves `shownScore_` by that step until it passes the target, and
 * `judgeStarState` lights the stars on the way. If the layout has no bar, only the number works.
 */
#include "screens/level/hud/NewScoreProgress.h"

#include <algorithm>

#include "component/sound/SoundManager.h"
#include "component/ui/controls/UIAniBox.h"
#include "component/ui/controls/UIProgressBar.h"
#include "engine/nodes/Sprite.h"
#include "widgets/LayoutPart.h"

namespace {

constexpr auto kLayout = "battleui";
constexpr auto kControl = "or38";
constexpr auto kBar = "or22";
constexpr auto kScoreLabel = "tb4";
constexpr auto kStarBox = "or24";
constexpr auto kStarLight = "or28";

/// How far to the right of its exact share of the bar each star stands.
constexpr std::array<float, 3> kStarOffsets{20, 20, 10};
constexpr float kFullPercent = 100;

/// The share of a gain that the bar covers in a frame.
float paceFor(float gain) {
    // In frames: a gain of 400 moves 8 points a frame and takes about 50, a gain of 1000 moves 10
    // and takes about 100, and a gain of 3000 moves 45 and takes about 67.
    constexpr float kSmallGain = 500;
    constexpr float kLargeGain = 3000;
    if (gain < kSmallGain) return 0.02f;
    return gain < kLargeGain ? 0.01f : 0.015f;
}

}  // namespace

NewScoreProgress::NewScoreProgress(int star1, int star2, int star3)
    : control_(addLayoutPart(*this, kLayout, kControl)),
      bar_(control_.find<cc::UIProgressBar>(kBar)),
      stars_{Star{star1}, Star{star2}, Star{star3}} {
    control_.setLabel(kScoreLabel, 0);
    if (!bar_) return;
    setStarPos();
    addHead();
    scheduleUpdate();
}

int NewScoreProgress::fullScore() const {
    // At least 1, because the shares of the stars are divided by it.
    return std::max(1, stars_.back().score);
}

void NewScoreProgress::setStarPos() {
    const float width = bar_->getContentSize().width;
    for (std::size_t i = 0; i < stars_.size(); ++i) {
        const float share = static_cast<float>(stars_[i].score) / static_cast<float>(fullScore());
        cc::UIBase& box = addLayoutPart(*bar_, kLayout, kStarBox);
        // Places are counted from the middle of the bar: on a bar 300 wide, a star at half the
        // full score stands at 150 - 150 + 20 = 20.
        box.setPositionX(width * share - width / 2 + kStarOffsets[i]);
        // Stars lie above the head, which has order 0, and later stars above earlier ones.
        box.setLocalZOrder(static_cast<int>(i) + 1);
        stars_[i].light = box.find<cc::UIAniBox>(kStarLight);
    }
}

void NewScoreProgress::addHead() {
    auto* head = engine::Sprite::create("img/bar_2.png");
    if (!head) return;
    const float width = bar_->getContentSize().width;
    // Puts the left edge of the head at the left end of the bar: with a head 20 wide on a bar 300
    // wide, its centre starts at -140.
    const float start = (head->getContentSize().width - width) / 2;
    head->setPosition({start, 0});
    bar_->addChild(head, 0);
    bar_->setUpdateCallback([head, start, width](cc::UIProgressBar* bar) {
        // Past 100 percent the head stays where it was.
        if (bar->getPercent() <= kFullPercent) head->setPositionX(start + width * bar->getPercent() / kFullPercent);
    });
}

void NewScoreProgress::setScore(int score) {
    control_.setLabel(kScoreLabel, score);
    // Once the target is beyond the full score, the bar needs no further one; the number above
    // still changes.
    if (targetScore_ > fullScore()) return;

    targetScore_ = score;
    isBarRunning_ = true;
    // Measured from what the bar shows, not from the last target, so a gain that comes while the
    // bar still runs is joined to the rest of the earlier one.
    const float gain = static_cast<float>(score) - shownScore_;
    step_ = gain * paceFor(gain);
}

void NewScoreProgress::update(float) {
    if (!isBarRunning_) return;
    shownScore_ += step_;
    // Judged before the target is checked, so that the step which ends the run can still light a
    // star.
    judgeStarState(static_cast<int>(shownScore_));

    const auto target = static_cast<float>(targetScore_);
    if (shownScore_ <= target) return bar_->setPercent(shownScore_, static_cast<float>(fullScore()), true);
    isBarRunning_ = false;
    shownScore_ = target;
}

void NewScoreProgress::judgeStarState(int score) {
    for (const Star& star : stars_) {
        // A visible light marks a star as already reached, so its sound and animation start only
        // once.
        if (score < star.score || !star.light || star.light->isVisible()) continue;
        star.light->setVisible(true);
        star.light->reset();
        cc::SoundManager::instance().playSound("sounds/battle_star.mp3");
    }
}

// Counts what the bar has reached, which can lag behind the score while it runs.
int NewScoreProgress::litStars() const {
    return static_cast<int>(
        std::ranges::count_if(stars_, [](const Star& star) { return star.light && star.light->isVisible(); }));
}
