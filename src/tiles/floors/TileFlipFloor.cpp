/*
 * Counts moves on a trapdoor and turns it over when enough have passed. One track shows the count
 * and another the door, so each can change alone. The kind and the count are written only when the
 * turn is complete, while the items in the cell are flipped along the way.
 */
#include "tiles/floors/TileFlipFloor.h"

#include <fmt/format.h>

#include "board/model/FlipFloor.h"
#include "component/animation/Spine.h"
#include "tiles/TileStage.h"

namespace {

constexpr int kCountTrack = 0;
constexpr int kDoorTrack = 1;

}  // namespace

void TileFlipFloor::initialize() {
    spineFiles_[State::Normal] = "flip";
    if (property_.params.empty()) property_.params = {0};
}

void TileFlipFloor::standAnimation() {
    // The names count from 1: with no moves counted it is "tip_01", with two "tip_03".
    playLoop(fmt::format("tip_{:02}", count() + 1), kCountTrack);
    playLoop(isOpen() ? "stand_01" : "stand_02", kDoorTrack);
}

TileSprite::Step TileFlipFloor::playStep(Animation& step) {
    // Only active steps reach the increment. The first two just raise the count to 1 and 2, and
    // the third goes on to turn the door.
    if (step.state != State::Active || ++count() < kMovesPerFlip) return Step::Over;
    return turnOver(step.stage, step.from);
}

TileSprite::Step TileFlipFloor::turnOver(TileStage* stage, IntCoord cell) {
    // Kept by value, as settle changes the kind that isOpen() reads.
    const bool closes = isOpen();
    const auto flipItems = [stage, cell, closes] {
        if (stage) stage->flipItems(cell, closes);
    };
    // The items lie above the floor: they go before the door shuts, and come back once it is wide enough.
    if (closes) flipItems();
    if (spine_) spine_->setEventListener([flipItems](cc::TrackEntry*, const cc::SkeletonEvent*) { flipItems(); });

    const auto settle = [this, closes, flipItems] {
        // Flips the items even if the skeleton is missing or sent no event. The stage can thus get
        // the same call more than once in a turn, always with the same arguments.
        flipItems();
        property_.kind = closes ? TileConst::FlipFloorCovering : TileConst::FlipFloorOpen;
        // Starts the next round of moves; without it every later move would turn the door.
        count() = 0;
    };
    return playOnce(closes ? "show_01" : "show_02", settle, kDoorTrack);
}
