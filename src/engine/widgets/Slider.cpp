/*
 * Turns a touch into a whole number, and that number back into the look of the slider. The
 * listener passes a touch to `slideTo`, which rounds its position to a value; `setValue` clamps
 * and stores it, and `refresh` moves the fill and the knob. Code that sets a value joins this path
 * at `setValue`, past the point where the callback runs.
 */
#include "engine/widgets/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/input/EventDispatcher.h"
#include "engine/nodes/Sprite.h"
#include "engine/widgets/LoadingBar.h"

namespace engine {

Slider::Slider(const Pictures& pictures)
    : track_(make<LoadingBar>(pictures.track)),
      progress_(make<LoadingBar>(pictures.progress)),
      knob_(Sprite::create()) {
    setAnchorPoint({0.5f, 0.5f});
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    if (!pictures.knob.empty()) knob_->setPicture(pictures.knob);
    addChild(track_);
    addChild(progress_);
    addChild(knob_);
    listenToTouches();
    // Comes last because it resizes both bars and ends in `refresh`, which moves the knob. Without
    // a track picture, the fill gives the size.
    Slider::setContentSize((pictures.track.empty() ? progress_ : track_)->getContentSize());
}

void Slider::setValue(int value) {
    value_ = std::clamp(value, 0, maximum_);
    refresh();
}

void Slider::setMaximum(int maximum) {
    maximum_ = std::max(maximum, 1);
    // Fits the old value into the new range: 80 becomes 50 when the maximum drops to 50.
    setValue(value_);
}

void Slider::setTouchEnabled(bool enabled) {
    listener_->setEnabled(enabled);
}

Node& Slider::getTrack() const {
    return *track_;
}

void Slider::setContentSize(Size size) {
    Node::setContentSize(size);
    for (LoadingBar* bar : {track_.get(), progress_.get()}) {
        bar->setContentSize(size);
        bar->setPosition(size.centre());
    }
    refresh();
}

void Slider::listenToTouches() {
    listener_ = make<TouchListener>();
    listener_->swallowsTouches = true;
    listener_->onBegan = [this](Touch& touch) {
        // At either end of the range the knob stands on the slider's edge and can stick out, so it
        // is tested as well.
        const bool hit = isShown() && (containsWorldPoint(touch.location) || knob_->containsWorldPoint(touch.location));
        if (hit) slideTo(touch.location);
        return hit;
    };
    listener_->onMoved = [this](Touch& touch) {
        EventDispatcher::instance().captureTouch(touch.id, *listener_);  // Keeps a list around us from scrolling.
        slideTo(touch.location);
    };
    addListener(listener_);
}

void Slider::slideTo(Vec2 world) {
    const float width = getContentSize().width;
    if (width <= 0) return;
    const double fraction = std::clamp(convertToNodeSpace(world).x / width, 0.0f, 1.0f);
    // With a maximum of 10, a touch at 0.26 of the width gives 2.6, which rounds to 3.
    const int value = static_cast<int>(std::lround(fraction * maximum_));
    if (value == value_) return;
    setValue(value);
    // Calls a copy, so that a callback may replace itself through `setOnChanged` while it runs.
    if (const auto onChanged = onChanged_) onChanged(value);
}

void Slider::refresh() {
    const float fraction = static_cast<float>(value_) / static_cast<float>(maximum_);
    progress_->setPercent(fraction * LoadingBar::kFull);
    knob_->setPosition({getContentSize().width * fraction, getContentSize().height / 2});
}

}  // namespace engine
