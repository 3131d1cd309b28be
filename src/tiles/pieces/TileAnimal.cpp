/*
 * Plays a plain piece with its skeleton, or with simple actions on a picture when there is none.
 * The colour is kept as the level and turned into a skin name.
 */
#include "tiles/pieces/TileAnimal.h"

#include "engine/actions/Actions.h"
#include "tiles/pieces/PieceSkin.h"

namespace {

constexpr float kBreakSeconds = 0.2f;
constexpr float kPopSeconds = 0.2f;
constexpr float kPopStartScale = 0.8f;

}  // namespace

void TileAnimal::initialize() {
    spineFiles_[State::Normal] = "gem";
    skin_ = pieceSkin(getColour());
}

TileSprite::Step TileAnimal::playStep(Animation& step) {
    switch (step.state) {
        case State::Show: return spine_ ? playOnce("special") : popPicture();
        case State::Color: return recolour(step.color);
        case State::Broken: return delayPlayAnimation(kBreakSeconds);
        default: return Step::Over;
    }
}

void TileAnimal::standAnimation() {
    playLoop("stand");
}

TileSprite::Step TileAnimal::popPicture() {
    const float scale = getScaleX();
    // Starts small and grows back: a scale of 0.5 drops to 0.4 and returns to 0.5. The old scale
    // has to be read first.
    setScale(scale * kPopStartScale);
    return playAction(engine::act::scaleTo(kPopSeconds, scale));
}

TileSprite::Step TileAnimal::recolour(Colour colour) {
    property_.level = static_cast<int>(colour);
    setSkin(pieceSkin(colour));
    // A skin only dresses a skeleton, so a picture is set up again, after the level has changed.
    if (!spine_) initSprite();
    return Step::Over;
}
