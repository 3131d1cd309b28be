/*
 * Plays a belt's gate in the colour of its pair. initWithLogic takes the colour number and the
 * turn from the board and then starts the loop. Until it has done so with a skeleton, pair_ stays
 * 0, which tells the other methods to leave spine_ alone.
 */
#include "tiles/mechanisms/TileConveyorPortal.h"

#include <fmt/format.h>

#include <algorithm>

#include "board/GameBoardLogic.h"
#include "board/model/Track.h"
#include "component/animation/Spine.h"
#include "tiles/TileStage.h"
#include "tiles/TileTimes.h"
#include "tiles/mechanisms/SideLayout.h"

namespace {

constexpr int kAnimationsPerPair = 2;

int countEntrancesBefore(const GameBoardLogic& board, IntCoord entrance) {
    return static_cast<int>(std::ranges::count_if(kAllCells, [&](IntCoord cell) {
        return cell < entrance && board.cellAt(cell).conveyorPortalEnter != TileConst::None;
    }));
}

}  // namespace

void TileConveyorPortal::initialize() {
    spineFiles_[State::Normal] = "portal_belt";
}

void TileConveyorPortal::initWithLogic(IntCoord cell, TileStage& stage) {
    if (!spine_) return;

    const GameBoardData& ground = stage.logic().cellAt(cell);
    const int colours = std::max(1, spine_->getAnimationsCount() / kAnimationsPerPair);
    // An exit counts from the position of its entrance, so both gates get the same number. With 6
    // animations there are 3 colours, and 4 entrances before this one give 1 + 4 % 3 = 2. The
    // minimum of 1 above keeps the remainder from dividing by zero.
    pair_ = 1 + countEntrancesBefore(stage.logic(), isEntrance() ? cell : ground.conveyorPortalEnterPos) % colours;
    spine_->setRotation(getRotationWithConveyorFloor(ground.conveyorFloor));
    // Comes after pair_ is set, since it does nothing while that is 0.
    standAnimation();
}

float TileConveyorPortal::getRotationWithConveyorFloor(TileConst belt) const {
    const std::optional<TrackShape> shape = tiles::kBeltTrack.shapeOf(belt);
    if (!shape) return 0;
    // A belt that leaves to the right turns its entrance by 90; one that enters heading right has
    // its exit on the left, at 270.
    return rotationTo(isEntrance() ? shape->leaving : opposite(shape->entering));
}

TileSprite::Step TileConveyorPortal::playStep(Animation& step) {
    if (step.state != State::Active) return Step::Over;
    // The step still takes its time when there is no gate to animate.
    if (pair_ == 0) return delayPlayAnimation(kPlainPassSeconds);

    const Step passing = playOnce(fmt::format("t_{}_pass", pair_));
    faceTheTraffic();
    return passing;
}

void TileConveyorPortal::standAnimation() {
    if (pair_ == 0) return;
    playLoop(fmt::format("t_{}", pair_));
    faceTheTraffic();
}

// Works on track 0, so callers start their animation first.
void TileConveyorPortal::faceTheTraffic() {
    // The animations are drawn for an exit.
    if (isEntrance()) spine_->reverseAnimation(0);
}
