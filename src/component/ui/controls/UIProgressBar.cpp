/*
 * Fills a linear or radial gauge to a percentage and lets an optional trail catch up over a number
 * of ticks. setPercent() moves the bar at once and records where the trail starts; update() then
 * counts the frames down, and trailPercent() works out the trail's place from that count. Styling
 * calls go through forEachBar(), which reaches linear gauges only.
 */
#include "component/ui/controls/UIProgressBar.h"

#include <algorithm>

#include "component/Tools.h"
#include "component/animation/AniPlayer.h"
#include "component/ui/controls/EditorAnimation.h"
#include "component/ui/layout/ControlFields.h"
#include "engine/nodes/ProgressTimer.h"

namespace cc {
namespace {

// From back to front: decoration behind, trail, bar, decoration in front. As the bar covers the
// trail, the trail shows where it reaches further, as after a drop.
constexpr int kBarZ = 0;
constexpr int kTrailZ = -1;
constexpr int kDecorationBehindZ = -2;
constexpr int kDecorationInFrontZ = 1;
constexpr std::size_t kShortestCapInsets = 8;

// A null gauge fails both casts, so callers need not check whether there is a trail.
void fill(engine::Node* gauge, float percent) {
    if (auto* bar = dynamic_cast<LoadingBarExtend*>(gauge)) bar->setPercent(percent);
    if (auto* timer = dynamic_cast<engine::ProgressTimer*>(gauge)) timer->setPercentage(percent);
}

std::optional<engine::Rect> parseCapInsets(const std::string& text) {
    const std::vector<std::string> parts = Tools::split(text, "|");
    // The length test also turns away "0|0|0|0", which has seven characters, so all-zero insets in
    // that form count as none.
    if (text.size() < kShortestCapInsets || parts.size() != 4) return std::nullopt;
    return engine::Rect{Tools::toFloat(parts[0]), Tools::toFloat(parts[1]), Tools::toFloat(parts[2]),
                        Tools::toFloat(parts[3])};
}

}  // namespace

UIProgressBar::UIProgressBar(const std::string& formName, const std::string& elementName,
                             const UISourceControlData& data) {
    const ControlFields<ControlType::ProgressBar> fields(data);
    initFromLayout(formName, elementName, data);

    const Shape shape = fields.integer("radial") != 0 ? Shape::Radial : Shape::Bar;
    bar_ = addGauge({fields.name("picture"), fields.colour("colour")}, shape, kBarZ);
    if (fields.flag("has_trail")) {
        addTrail({fields.name("trail"), fields.colour("trail_colour")}, shape, fields.integer("trail_frames"));
    }
    const engine::Vec2 offset(fields.integer("offset.x"), fields.integer("offset.y"));
    for (engine::Node* gauge : {bar_, trail_}) {
        if (gauge) gauge->setPosition(getTouchRect().centre() + offset);
    }
    // Only with cap insets are the bars resized to the control's rectangle.
    if (const auto capInsets = parseCapInsets(fields.text("cap_insets"))) {
        setScale9Enabled(true);
        setCapInsets(*capInsets);
        resetBarSize(getContentSize());
    }
    setDirection(fields.choice<Direction>("from_side"));
    addDecoration(fields.flag("animation_behind"));
    // Has to follow the creation of both gauges, or the trail would miss the first fill.
    setPercent(static_cast<float>(fields.integer("percent")));
}

UIProgressBar::UIProgressBar(const Look& bar, float percent, Direction direction) {
    bar_ = addGauge(bar, Shape::Bar, kBarZ);
    setContentSize(bar_->getContentSize());
    setDirection(direction);
    setPercent(percent);
}

UIProgressBar::UIProgressBar(const Look& bar, float percent, const Look& trail, int trailFrames)
    : UIProgressBar(bar, 0) {
    // The delegated constructor gets 0 so that the real percentage is set only once the trail
    // exists. Had it been passed there, the call below would see no change and return, leaving the
    // trail empty.
    addTrail(trail, Shape::Bar, trailFrames);
    setPercent(percent);
}

engine::Node* UIProgressBar::addGauge(const Look& look, Shape shape, int z) {
    engine::Node* gauge = shape == Shape::Radial
                              ? static_cast<engine::Node*>(engine::ProgressTimer::create(look.picture))
                              : engine::make<LoadingBarExtend>(look.picture, 0.f);
    if (!gauge) return nullptr;
    gauge->setColor(look.colour.color());
    gauge->setOpacity(look.colour.a);
    addChild(gauge, z);
    return gauge;
}

void UIProgressBar::addTrail(const Look& look, Shape shape, int frames) {
    trail_ = addGauge(look, shape, kTrailZ);
    // With 0 frames the trail doesn't lag: trailPercent() then gives the bar's own value and
    // avoids dividing by zero.
    trailFrames_ = std::max(frames, 0);
    scheduleUpdate();
}

void UIProgressBar::addDecoration(bool behind) {
    const EditorAnimation animation = EditorAnimation::of(getFormName(), getElementName(), EditorAniID::Main);
    AniPlayer* player = animation.createPlayer(animation.option < 0 ? AniPlayState::Stopped : AniPlayState::Loop);
    if (!player) return;
    player->setPosition(getTouchRect().centre());
    player->setScaleXY(layoutAnimationScale());
    addChild(player, behind ? kDecorationBehindZ : kDecorationInFrontZ);
}

// trailPercent() must be read before the count and percent_ are overwritten, so that a change in
// mid-movement starts from where the trail is now. With 30 trail frames, going from 80 to 50 with
// `immediate` false leaves the trail at 80, at 65 after 15 ticks and at 50 after 30. When
// `immediate` is true, start and goal are equal and the trail has nowhere to go.
void UIProgressBar::setPercent(float percent, bool immediate) {
    if (percent == percent_) return;
    trailStart_ = immediate ? percent : trailPercent();
    trailFramesLeft_ = trailFrames_;
    percent_ = percent;
    fill(bar_, percent);
    fill(trail_, trailPercent());
}

// 30 out of 120 fills a quarter. A maximum of 0 empties the bar instead of dividing by it.
void UIProgressBar::setPercent(float value, float maximum, bool immediate) {
    setPercent(maximum == 0 ? 0 : value * LoadingBarExtend::kFull / maximum, immediate);
}

// Goes from trailStart_ to percent_ as the frames left run down to 0. It is clamped because
// percent_ may lie beyond a full bar.
float UIProgressBar::trailPercent() const {
    const float left = trailFrames_ > 0 ? static_cast<float>(trailFramesLeft_) / static_cast<float>(trailFrames_) : 0;
    return std::clamp(engine::lerp(percent_, trailStart_, left), 0.f, LoadingBarExtend::kFull);
}

void UIProgressBar::update(float) {
    // Calls a copy, so the callback may replace itself through setUpdateCallback() while it runs.
    if (const auto callback = onUpdate_) callback(this);
    if (trailFramesLeft_ <= 0) return;
    --trailFramesLeft_;
    fill(trail_, trailPercent());
}

void UIProgressBar::setUpdateCallback(std::function<void(UIProgressBar*)> callback) {
    onUpdate_ = std::move(callback);
    scheduleUpdate();
}

// The getters give null for a radial gauge or a missing trail, so insets, slicing and size leave
// those alone.
void UIProgressBar::forEachBar(const std::function<void(LoadingBarExtend&)>& change) {
    for (LoadingBarExtend* bar : {getBaseBar(), getTrackBar()}) {
        if (bar) change(*bar);
    }
}

void UIProgressBar::setDirection(Direction direction) {
    forEachBar([&](LoadingBarExtend& bar) { bar.setDirection(direction); });
    for (engine::Node* gauge : {bar_, trail_}) {
        auto* timer = dynamic_cast<engine::ProgressTimer*>(gauge);
        // A timer can only run one way or the other, so each direction but FromLeft reverses it.
        if (timer) timer->setReverseDirection(direction != Direction::FromLeft);
    }
}

void UIProgressBar::setCapInsets(const engine::Rect& centre) {
    forEachBar([&](LoadingBarExtend& bar) { bar.setCapInsets(centre); });
}

void UIProgressBar::setScale9Enabled(bool enabled) {
    forEachBar([&](LoadingBarExtend& bar) { bar.setSliced(enabled); });
}

void UIProgressBar::resetBarSize(engine::Size size) {
    setContentSize(size);
    forEachBar([&](LoadingBarExtend& bar) { bar.setContentSize(size); });
}

void UIProgressBar::setBaseLoadingBarTexture(const std::string& picture) {
    if (LoadingBarExtend* bar = getBaseBar()) bar->setPicture(picture);
}

void UIProgressBar::setTrackLoadingBarTexture(const std::string& picture) {
    if (LoadingBarExtend* bar = getTrackBar()) bar->setPicture(picture);
}

}  // namespace cc
