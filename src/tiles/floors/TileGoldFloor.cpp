/*
 * Shows a gilded cell in a pattern that stays the same for all its animations, and fits it to the
 * gilded cells around it. When a neighbour is gilded, an active step renews the fit and takes no
 * time.
 */
#include "tiles/floors/TileGoldFloor.h"

#include <fmt/format.h>

#include "board/GameBoardLogic.h"
#include "engine/base/Random.h"
#include "tiles/TileStage.h"

namespace {

constexpr int kPatterns = 4;

}  // namespace

void TileGoldFloor::initialize() {
    spineFiles_[State::Normal] = "paved";
    // Patterns count from 1, as in the names: 3 gives "paved_03_stand". A pattern that is given is
    // kept.
    if (property_.params.empty()) property_.params = {engine::Random::looks().between(1, kPatterns)};
}

TileSprite::Step TileGoldFloor::playStep(Animation& step) {
    if (step.state == State::Active && step.stage) {
        // Looks again at the neighbours with the step's own cell singled out.
        seamlessAroundWithLogic(step.from, *step.stage, ItemSpriteType::GoldFloor, {step.from});
    }
    return step.state == State::Show ? playOnce(animationName("show")) : Step::Over;
}

void TileGoldFloor::standAnimation() {
    playLoop(animationName("stand"));
}

bool TileGoldFloor::hasBrotherAt(IntCoord cell, const TileStage& stage) const {
    // A cell whose gold is still growing counts as gilded too, so the fit does not depend on which
    // kind it has at the time.
    return isOneOf(stage.logic().cellAt(cell).goldFloor, TileConst::GoldFloor, TileConst::GoldFloorGrowing);
}

std::string TileGoldFloor::animationName(std::string_view motion) const {
    return fmt::format("paved_{:02}_{}", property_.params.front(), motion);
}
