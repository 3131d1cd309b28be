/*
 * Plays the part of the view with timers instead of pictures. The board hands over its swap, prop,
 * plan and destroy records through the overrides, while `update` itself walks the general list. A
 * new record is started once, and where an answer is due `animate` sets a timer that later changes
 * its phase or calls a completion. The board's logic reads those phases to carry on, so a kind
 * that waits for an answer and gets none would hold it up.
 */
#include "board/sim/PlainPresenter.h"

#include "board/GameBoardLogic.h"
#include "board/hub/PlaybackLogic.h"
#include "board/rules/features/ExploreLogic.h"
#include "board/rules/plans/ButterflyAim.h"

namespace {

using Type = GameItemActionType;

constexpr float kFrame = 1.0f / kFramesPerSecond;
constexpr float kBreakSeconds = 0.3f;
constexpr float kFeatureSeconds = 0.5f;
constexpr float kReshuffleSeconds = 55 * kFrame;
constexpr float kButterflySeconds = 1.5f;

}  // namespace

PlainPresenter::PlainPresenter(GameBoardLogic& board) : board_(board) {
    board_.setView(this);
}

PlainPresenter::~PlainPresenter() {
    // The board holds a plain pointer to this view, so it is cleared here; the board must still
    // exist at this point.
    board_.setView(nullptr);
}

void PlainPresenter::update() {
    // Timers go first, so an answer that falls due is seen by the board's logic in the same frame.
    // The general list goes last, so records added by that logic are started without a frame's
    // delay.
    animations_.tick();
    board_.updateGame(kFrame);
    board_.gameActionList.forEach([this](GameBoardActionDataSet& record) { playGameAction(record); });
}

void PlainPresenter::playSwapAction(GameBoardActionDataSet& record) {
    if (record.isNew()) record.start();
}

void PlainPresenter::playPropAction(GameBoardActionDataSet& record) {
    // Records are offered again in later frames. Without this test each of those would set another
    // timer.
    if (!record.isNew()) return;
    record.start();
    if (record.is(Type::ReshuffleFlight)) answer(record, kReshuffleSeconds);
    if (record.is(GamePropsActionType::ForceSwap))
        animate(record, kFeatureSeconds, PlaybackLogic::endForceSwapAnimation);
}

void PlainPresenter::playPlanAction(GameBoardActionDataSet& record) {
    if (!record.isNew()) return;
    record.start();
    if (record.is(Type::Collide)) answer(record, kBreakSeconds);
    // Other plans are started but get no answer, since they end by their own steps.
    if (record.is(Type::Butterfly)) flyButterfly(record, phase::kButterflyOver);
}

void PlainPresenter::playDestroyAction(GameBoardActionDataSet& record) {
    if (!record.isNew()) return;
    PlaybackLogic::startDestroyAction(board_, record);
    switch (record.itemAction()) {
        // Ice has no wait: its record is over in the frame in which it starts.
        case Type::BreakIce: record.phase = phase::kOver; break;
        case Type::RemoveGreyFurball:
        case Type::RemoveHoneyPuddle:
        case Type::BreakFence:
        case Type::GrowRafflesia:
        case Type::BreakChest:
        case Type::RemoveMoss: answer(record, kBreakSeconds); break;
        // Passes the number left on to the screen and sets no phase here.
        case Type::CollectIngredient:
            board_.setTargetNumber(order::kIngredient, record.intParam, cellCentre(record.firstPos));
            break;
        case Type::BreakItem: startBreakItem(record); break;
        default: break;
    }
}

void PlainPresenter::startBreakItem(GameBoardActionDataSet& record) {
    // The phase moves on at once for each broken item. If the record runs on a countdown, no timer
    // is set and this is all that happens.
    record.phase = phase::kStep;
    if (record.countdownOn) return;

    switch (static_cast<GameItemType>(record.typeParam)) {
        case GameItemType::Butterfly: flyButterfly(record, phase::kOver); break;
        case GameItemType::Life:
            animate(record, kFeatureSeconds, [this](GameBoardActionDataSet& flight) {
                // Asked on landing, half a second after the start, because the board may have
                // changed meanwhile. The flight ends whatever the answer.
                if (ExploreLogic::wantsLife(board_)) ExploreLogic::lifeArrives(board_);
                flight.phase = phase::kOver;
            });
            break;
        default: answer(record, kBreakSeconds); break;
    }
}

void PlainPresenter::playGameAction(GameBoardActionDataSet& record) {
    if (record.isNew()) {
        // The move-over phase set by a timer lasts through one run of the board's logic before
        // this pass closes it, because `update` visits the general list last.
        startGameAction(record);
    } else if (record.phase == phase::kMoveOver || record.phase == phase::kSwap) {
        // A conveyor and a worm hole end once the view has moved its sprites over to their new cells.
        record.phase = phase::kOver;
    }
}

void PlainPresenter::startGameAction(GameBoardActionDataSet& record) {
    PlaybackLogic::startGameAction(board_, record);
    switch (record.itemAction()) {
        case Type::ReshuffleFlight: answer(record, kReshuffleSeconds); break;
        case Type::VenomSpread:
        case Type::FurballTransfer:
        case Type::BlackCuteBall:
        case Type::PlaceLock:
        case Type::LayGoldFloor:
        case Type::DyeFloor:
        case Type::FlipFloor:
        case Type::DandelionSeeds:
        case Type::MossSpread: answer(record, kFeatureSeconds); break;
        case Type::Conveyor: answer(record, kFeatureSeconds, phase::kMoveOver); break;
        // Answers with a step, not the end; the record is closed later, when it is seen in the
        // swap phase.
        case Type::WormHoleSwap: answer(record, kFeatureSeconds, phase::kStep); break;
        case Type::Explore:
            // The next step is worked out now and kept in the lambda, so the walk finishes the
            // step it began with.
            animate(record, kFeatureSeconds,
                    [this, step = ExploreLogic::nextStep(board_)](GameBoardActionDataSet& walk) {
                        ExploreLogic::finishStep(board_, walk, step);
                    });
            break;
        default: break;
    }
}

void PlainPresenter::flyButterfly(GameBoardActionDataSet& record, ActionPhase onLanding) {
    // The flight is prepared before its timer is set, so it has its aim for the whole wait.
    ButterflyAim::takeOff(board_, record);
    answer(record, kButterflySeconds, onLanding);
}

void PlainPresenter::animate(GameBoardActionDataSet& record, float seconds, Completion completion) {
    // Keeps a handle, not the reference, because the record may leave its list before the time is
    // up. The handle then gives null and the completion is dropped.
    animations_.after(seconds, [handle = record.handle(), completion = std::move(completion)] {
        if (GameBoardActionDataSet* stillListed = handle.get()) completion(*stillListed);
    });
}

void PlainPresenter::answer(GameBoardActionDataSet& record, float seconds, ActionPhase phase) {
    animate(record, seconds, [phase](GameBoardActionDataSet& finished) { finished.phase = phase; });
}
