/*
 * Plays the belt skeleton, looping "stand" and running "show" once per step, with the piece's own
 * kind choosing the animation.
 */
#include "tiles/mechanisms/TileConveyorFloor.h"

#include <fmt/format.h>

void TileConveyorFloor::initialize() {
    spineFiles_[State::Normal] = "belt";
}

TileSprite::Step TileConveyorFloor::playStep(Animation& step) {
    return step.state == State::Show ? playOnce(animationName("show")) : Step::Over;
}

void TileConveyorFloor::standAnimation() {
    playLoop(animationName("stand"));
}

std::string TileConveyorFloor::animationName(std::string_view motion) const {
    // A kind whose value is 12 plays "conveyor12_show" for show, so the numbers of the kinds must
    // match the skeleton's names.
    return fmt::format("conveyor{}_{}", static_cast<int>(getKind()), motion);
}
