/*
 * Chooses the explorer's next step and moves its place on the road, without touching the items.
 * nextStep looks at the cell ahead, and finishStep writes the cells and the phase that
 * FeatureActions::step acts on. Both need a road that is not at its end.
 */
#include "board/rules/features/ExploreLogic.h"

#include "board/GameBoardLogic.h"

ExplorerStep ExploreLogic::nextStep(const GameBoardLogic& board) {
    const GameItemData& ahead = board.itemAt(board.exploreRoad.next());
    const bool bars = ahead.hasLock() || ahead.hasChest() || ahead.hasFurball() ||
                      isOneOf(ahead.itemType, GameItemType::Snow, GameItemType::Venom);
    return bars ? ExplorerStep::Attack : ExplorerStep::Move;
}

void ExploreLogic::finishStep(GameBoardLogic& board, GameBoardActionDataSet& record, ExplorerStep step) {
    ExploreRoad& road = board.exploreRoad;
    if (step == ExplorerStep::Attack) {
        record.firstPos = road.next();
        record.phase = phase::kAttack;
    } else {
        // Read before the advance, so firstPos is the cell left behind and secondPos, set below,
        // the one reached.
        record.firstPos = road.here();
        road.advance();
        record.phase = road.atEnd() ? phase::kAchieve : phase::kMove;
    }
    record.secondPos = road.here();
}

bool ExploreLogic::wantsLife(const GameBoardLogic& board) {
    return !board.exploreRoad.atEnd();
}

void ExploreLogic::lifeArrives(GameBoardLogic& board) {
    ++board.exploreSteps;
}
