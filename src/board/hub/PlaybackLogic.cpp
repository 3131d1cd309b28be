/*
 * Applies the board-side effect of a record as it starts to play. Starting a general record hands
 * it on to the feature actions, while starting a destroy record may credit a target.
 */
#include "board/hub/PlaybackLogic.h"

#include "board/GameBoardLogic.h"
#include "board/modes/LightUpMode.h"
#include "board/rules/features/FeatureActions.h"

void PlaybackLogic::startGameAction(GameBoardLogic& board, GameBoardActionDataSet& record) {
    record.start();
    FeatureActions::onStart(board, record);
}

void PlaybackLogic::startDestroyAction(GameBoardLogic& board, GameBoardActionDataSet& record) {
    record.start();
    switch (record.itemAction()) {
        case GameItemActionType::BreakIce:
            if (const auto* mode = dynamic_cast<const LightUpMode*>(board.gameMode.get())) {
                // Ice is not credited through the order list. The mode's own light count is sent
                // as the number remaining, and in other modes nothing is sent.
                board.setTargetNumber(order::kIce, mode->checkAllLightCount(), cellCentre(record.firstPos));
            }
            break;
        case GameItemActionType::RemoveGreyFurball: board.tryDoOrderList(record.firstPos, order::kGreyFurball); break;
        case GameItemActionType::GrowRafflesia: board.tryDoOrderList(record.firstPos, order::kRafflesiaHit); break;
        default: break;
    }
}

void PlaybackLogic::endForceSwapAnimation(GameBoardActionDataSet& record) {
    constexpr int kFramesToEffect = 60;
    // The countdown starts only now, so the effect waits for the opening animation however long
    // that took.
    record.countdownFrames = kFramesToEffect;
}
