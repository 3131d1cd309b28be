/*
 * Flies a broken life piece to the explorer and then books the extra step on the board. The board
 * is asked whether it wants the life both before the flight and on landing. Without an explorer
 * the booking follows a plain wait instead.
 */
#include "tiles/explore/TileLife.h"

#include <glm/geometric.hpp>

#include "board/rules/features/ExploreLogic.h"
#include "engine/actions/Actions.h"
#include "tiles/TileStage.h"
#include "tiles/TileTimes.h"

namespace act = engine::act;

namespace {

constexpr float kBeatSeconds = 0.1f;
constexpr float kSecondsPerCell = 0.1f;
constexpr float kFlightEaseRate = 0.5f;
// Of its size at rest.
constexpr float kSwollen = 1.3f;
constexpr float kAtTakeOff = 1.1f;
constexpr float kOnArrival = 0.4f;

TileSprite* findExplorer(const TileStage& stage) {
    return stage.findTileSprite(TileConst::Explorer, ItemSpriteType::Item);
}

void arrive(TileStage& stage) {
    // Asked again on landing, as the board may have changed while the piece was in the air.
    if (!ExploreLogic::wantsLife(stage.logic())) return;
    // The cheer is optional, the booking below is not: it is made even with no explorer to be
    // found.
    if (TileSprite* explorer = findExplorer(stage)) explorer->active(TileAnimation().setStage(stage));
    ExploreLogic::lifeArrives(stage.logic());
}

}  // namespace

TileSprite::Step TileLife::playStep(Animation& step) {
    if (step.state == State::Color) {
        property_.level = static_cast<int>(step.color);
        // The picture depends on the colour, so it is made again. The step then falls through and
        // takes no time.
        initSprite();
    }
    return step.state == State::Broken && step.stage ? flyToExplorer(*step.stage) : Step::Over;
}

TileSprite::Step TileLife::flyToExplorer(TileStage& stage) {
    const TileSprite* explorer = findExplorer(stage);
    // The callback holds the stage by reference, so the stage must outlive the wait; the same goes
    // for the flight below.
    if (!explorer) return delayPlayAnimation(kPlainHitSeconds, [&stage] { arrive(stage); });
    if (!ExploreLogic::wantsLife(stage.logic())) return Step::Over;

    // The scale actions below take absolute values, so each is multiplied by the scale at rest. At
    // 0.8 the piece swells to 1.04, takes off at 0.88 and lands at 0.32.
    const float rest = getScaleX();
    // Three cells away means 0.3 seconds of flight, and 0.5 with the two beats before it. The
    // target is where the explorer is at the start.
    const float seconds = glm::distance(getPosition(), explorer->getPosition()) / kCellSize * kSecondsPerCell;
    engine::Action* flight =
        act::spawn({act::moveTo(seconds, explorer->getPosition()), act::scaleTo(seconds, rest * kOnArrival)});
    // Hiding comes before the callback, so the piece is out of sight when the explorer cheers.
    return playAction(
        act::sequence({act::scaleTo(kBeatSeconds, rest * kSwollen), act::scaleTo(kBeatSeconds, rest * kAtTakeOff),
                       act::ease(engine::Ease::RateIn, flight, kFlightEaseRate), act::hide()}),
        [&stage] { arrive(stage); });
}
