/*
 * Splashes paint on an item by handing it a colour step. With a skeleton the item is dyed between
 * the two halves of the splash, and the pool does not wait for it. Without one, the pool's step
 * lasts until the item has changed.
 */
#include "tiles/floors/TileDyeFloor.h"

#include "tiles/TileStage.h"
#include "tiles/ZOrder.h"

namespace {

/// False if the cell has no item.
bool dye(const TileAnimation& step, TileSprite::Done done = {}) {
    TileSprite* item = step.stage ? step.stage->getTileSprite(step.from, ItemSpriteType::Item) : nullptr;
    // `done` is dropped uncalled here, so a caller that waits for it must look at the result.
    if (!item) return false;

    TileAnimation change;
    if (done) change.setOnCompleted(std::move(done));
    item->color(change.setColor(step.color));
    return true;
}

}  // namespace

void TileDyeFloor::initialize() {
    // Level 0 means that no colour was given, and the kind supplies it. The skin below is named
    // after the result.
    if (property_.level == 0) property_.level = tiles::kDyeFloors.levelOf(getKind());
    spineFiles_[State::Normal] = "floor_dyed";
    skin_ = "item" + std::to_string(property_.level);
    boardZOrder_ = z_order::kBlast;
}

void TileDyeFloor::layout() {
    removeWhenDone_ = getSpine() != nullptr;
    removeStates_.insert(State::Active);
}

TileSprite::Step TileDyeFloor::playStep(Animation& step) {
    if (step.state != State::Active) return Step::Over;
    // With no item to end the step through the continuation, it has to be over at once.
    if (!spine_) return dye(step, continuation()) ? Step::Playing : Step::Over;

    // The step is copied, as the second half runs after this call has returned.
    return playOnceBefore("show1", [this, step] {
        dye(step);
        return playOnce("show2");
    });
}

void TileDyeFloor::standAnimation() {
    playLoop("stand");
}
