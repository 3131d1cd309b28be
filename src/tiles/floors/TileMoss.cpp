/*
 * Plays moss with its skeleton, or as a picture effect without one. In the second case the step
 * ends through a callback that joins the moss around the cell again.
 */
#include "tiles/floors/TileMoss.h"

#include "board/GameBoardLogic.h"
#include "tiles/TileStage.h"

void TileMoss::initialize() {
    spineFiles_[State::Normal] = "infected_floor";
    plistName_ = "infection";
}

TileSprite::Step TileMoss::playStep(Animation& step) {
    if (!isOneOf(step.state, State::Active, State::Broken)) return Step::Over;

    const std::string_view animation = step.state == State::Active ? "show" : "dead";
    if (spine_) return playOnce(animation);

    // Stage and cell are copied, because the callback runs after this call has returned and must
    // not lean on the step.
    const auto rejoin = [this, stage = step.stage, cell = step.from] {
        if (stage) seamlessAroundWithLogic(cell, *stage, ItemSpriteType::Moss);
    };
    playAnimationEffect("infection", animation, continuation(rejoin));
    return Step::Playing;
}

void TileMoss::standAnimation() {
    // Broken moss gets no standing loop, so it does not come back to life after "dead".
    if (currentState_ != State::Broken) playLoop("stand");
}

bool TileMoss::hasBrotherAt(IntCoord cell, const TileStage& stage) const {
    return stage.logic().cellAt(cell).hasMoss();
}
