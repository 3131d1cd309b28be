/*
 * Plays a blocker's loss of one level for a broken step, by its skeleton's animations or by a
 * change of its picture.
 */
#include "tiles/blockers/LayeredTile.h"

#include <fmt/format.h>

#include "tiles/TileTimes.h"

void LayeredTile::setLayers(TileRange levels, std::string skeleton) {
    levels_ = levels;
    spineFiles_[State::Normal] = std::move(skeleton);
}

TileSprite::Step LayeredTile::playStep(Animation& step) {
    if (step.state != State::Broken) return Step::Over;
    // Nothing is left to lose, so the kind must not drop any further.
    if (getLevel() == 0) return delayPlayAnimation(kPlainHitSeconds);

    // The kind drops before anything plays, so the methods below see the new level. From level 2,
    // getLevel() now gives 1 and playLoss() adds one to it for "dead_02".
    property_.kind = getKind() - 1;
    return spine_ ? playLoss() : redraw();
}

void LayeredTile::standAnimation() {
    if (getLevel() > 0) playLoop(animationName("stand", getLevel()));
}

std::string LayeredTile::animationName(std::string_view motion, int level) const {
    return fmt::format("{}_{:02}", motion, level);
}

TileSprite::Step LayeredTile::playLoss() {
    return playOnce(animationName("dead", getLevel() + 1));
}

TileSprite::Step LayeredTile::redraw() {
    if (getLevel() > 0) {
        initSprite();
    } else {
        setVisible(false);
    }
    return Step::Over;
}
