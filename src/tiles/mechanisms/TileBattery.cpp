/*
 * Shows a count on a coloured picture and keeps it in the first parameter. The parameter is made
 * sure of at the start, a label is laid over the picture, and later changes go through setCounter,
 * which updates both.
 */
#include "tiles/mechanisms/TileBattery.h"

#include <utility>

#include "board/GameBoardLogic.h"
#include "engine/text/Label.h"
#include "tiles/TileStage.h"
#include "tiles/TileTimes.h"

void TileBattery::initialize() {
    // counter() and setCounter() use front(), which needs at least one parameter.
    if (property_.params.empty()) property_.params = {0};
}

void TileBattery::layout() {
    label_ = engine::Label::createWithBitmapFont(std::to_string(counter()), "fonts/gamefront.fnt");
    if (!label_) return;
    label_->setAnchorPoint({1, 0});
    label_->setPosition({getContentSize().width, 0});
    label_->setScale(1 / getScaleX());  // The digits keep their size, however fine the picture is.
    addChild(label_);
}

TileSprite::Step TileBattery::playStep(Animation& step) {
    switch (step.state) {
        case State::Recover:
            if (step.stage) setCounter(step.stage->logic().batteryEnergy);
            return delayPlayAnimation(0);
        case State::Broken:
            // A counter of 5 with 2 merged hits becomes 5 - 1 - 2 = 2. The exchange leaves times
            // at 0, so merged hits are counted once.
            setCounter(counter() - 1 - std::exchange(step.times, 0));
            return delayPlayAnimation(kPlainHitSeconds);
        case State::Color:
            property_.level = static_cast<int>(step.color);
            initSprite();
            return Step::Over;
        default: return Step::Over;
    }
}

bool TileBattery::mergeAnimation(const Animation& step) {
    return mergeIntoWaiting(State::Broken, step);
}

void TileBattery::setCounter(int count) {
    property_.params.front() = count;
    // The count is kept even when there is no label to show it.
    if (label_) label_->setString(std::to_string(count));
}
