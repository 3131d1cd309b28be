/*
 * Plays the three blasters with one set of steps; they differ only in the files and sounds that
 * their initialize chooses. A blast ends the sprite, as removeWhenDone_ is set.
 */
#include "tiles/pieces/TileLine.h"

#include "engine/base/Random.h"
#include "tiles/ZOrder.h"
#include "tiles/pieces/PieceSkin.h"

void TileLine::initialize() {
    // The colour has to be settled before the skin name is made from it. The pick starts at 1, as
    // None is not a colour to show; a 3 gives "skin_3".
    if (getColour() == Colour::None) property_.level = engine::Random::looks().between(1, kColourCount);
    spineFiles_[State::Normal] = "remove_horizontal";
    skin_ = pieceSkin(getColour());
    particles_[State::Effect] = "qorm_hx";
    sounds_[State::Effect] = "sounds/battle_cross.mp3";
    removeWhenDone_ = true;
    boardZOrder_ = z_order::kBlast;
}

void TileColumn::initialize() {
    // The base goes first, since the lines below overwrite its row values; the colour, skin and
    // removal stay as it set them. The cross sound is kept too.
    TileLine::initialize();
    spineFiles_[State::Normal] = "remove_vertical";
    particles_[State::Effect] = "qorm_sx";
}

void TileWrap::initialize() {
    // Runs first here as well, but a wrap replaces the sound along with the skeleton and
    // particles.
    TileLine::initialize();
    spineFiles_[State::Normal] = "remove_boom";
    particles_[State::Effect] = "qorm_poom";
    sounds_[State::Effect] = "sounds/battle_bomb_small.mp3";
}

TileSprite::Step TileLine::playStep(Animation& step) {
    switch (step.state) {
        case State::Show: return playOnce("show");
        case State::Color: return recolour(step.color);
        case State::Broken: return blast();
        default: return Step::Over;
    }
}

void TileLine::standAnimation() {
    playLoop("special");
}

TileSprite::Step TileLine::recolour(Colour colour) {
    property_.level = static_cast<int>(colour);
    setSkin(pieceSkin(colour));
    // A change of skin takes no time, so the step is over at once.
    return Step::Over;
}

TileSprite::Step TileLine::blast() {
    // Beside us rather than in us, so that the particles of a chain of blasts share a draw call.
    addParticle(State::Effect, getParent(), getLocalZOrder() - 1);
    playSound(State::Effect);
    return playOnce("bomb");
}
