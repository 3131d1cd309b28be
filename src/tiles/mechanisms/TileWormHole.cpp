/*
 * Moves what stands on two holes by shrinking it at one and growing it at the other. Each hole
 * shrinks its own travellers and brings up those of the other cell, so the full exchange needs
 * both holes to play at once.
 */
#include "tiles/mechanisms/TileWormHole.h"

#include "engine/actions/Actions.h"
#include "tiles/TileStage.h"

namespace act = engine::act;

namespace {

constexpr float kHalfWaySeconds = 0.6f;

std::vector<TileSprite*> travellersIn(const TileStage& stage, IntCoord cell) {
    using enum ItemSpriteType;
    std::vector<TileSprite*> travellers;
    // A dandelion or a chest carries its item with it, which is then on no layer.
    for (ItemSpriteType layer : {Lock, HoneyPuddle, Furball, Item, Dandelion, Chest}) {
        // Layers with no sprite are skipped, so the list can be empty.
        if (TileSprite* sprite = stage.getTileSprite(cell, layer)) travellers.push_back(sprite);
    }
    return travellers;
}

}  // namespace

TileSprite::Step TileWormHole::playStep(Animation& step) {
    if (step.state != State::Active || !step.stage) return Step::Over;

    for (TileSprite* leaving : travellersIn(*step.stage, step.from)) {
        leaving->runAction(act::scaleTo(kHalfWaySeconds, 0));
    }
    for (TileSprite* arriving : travellersIn(*step.stage, step.to)) {
        // Waits out the shrinking that the other hole does, moves here while too small to see, and
        // grows back to the scale read now, before that shrinking has run.
        arriving->runAction(
            act::sequence({act::delay(kHalfWaySeconds), act::place(getPosition()),
                           act::scaleTo(kHalfWaySeconds, arriving->getScaleX(), arriving->getScaleY())}));
    }
    // Covers both halves, 1.2 seconds, even if nothing travels.
    return playAction(act::delay(2 * kHalfWaySeconds));
}
