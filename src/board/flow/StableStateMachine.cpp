#include "board/flow/StableStateMachine.h"

#include <array>

#include "board/GameBoardLogic.h"
#include "board/rules/falling/ProductItemLogic.h"
#include "board/rules/features/GameExtandPlayLogic.h"
#include "board/rules/matching/ItemHalfStableCheckLogic.h"

/// A feature's turn.
struct StableState {
    enum class Then {
        Fall,          ///< A round of falling and matching.
        MatchAndFall,  ///< The same, after a look for runs everywhere: the feature named no cells to test.
        GoOn,          ///< It makes no runs and no gaps, so the chain goes on at once.
    };

    /// Queues the records and returns how many.
    int (*play)(GameBoardLogic&, const GameExtandPlayLogic::Done&);
    Then then = Then::Fall;
};

namespace {

using Features = GameExtandPlayLogic;
using Then = StableState::Then;

int playInactiveBlockers(GameBoardLogic& board, const Features::Done& done) {
    const int crystals = Features::checkCrystalChangeColor(board, done);
    return crystals + (board.venomDestroyedInStep ? 0 : Features::checkVenomSpread(board, done));
}

constexpr std::array kChain{
    StableState{Features::dye},
    StableState{Features::conveyor},
    StableState{Features::checkBlackCuteBallList},
    StableState{Features::transferFurballs, Then::MatchAndFall},
    StableState{playInactiveBlockers, Then::GoOn},
    StableState{Features::flip},
    StableState{Features::swapWormHoles},
    StableState{Features::growMoss},
    StableState{Features::rechargeBatteries},
    StableState{Features::releaseMagicLamps},
};

/// A turn without a move, such as a booster's, joins the chain here.
constexpr std::size_t kMagicLampState = kChain.size() - 1;

struct Interrupt {
    bool (*isMatchEnable)(const GameBoardLogic&);
    StableState state;
};

constexpr std::array kInterrupts{
    Interrupt{[](const GameBoardLogic& board) { return board.isCollectFloorEnable(); }, {Features::collect}},
    Interrupt{
        [](const GameBoardLogic& board) { return board.isDandelionEnable() && !ProductItemLogic::isRunaway(board); },
        {Features::flyDandelion, Then::MatchAndFall}},
    Interrupt{[](const GameBoardLogic& board) { return board.isCrownEnable(); }, {Features::flyCrown}},
    Interrupt{[](const GameBoardLogic& board) { return board.exploreSteps != 0; }, {Features::explore}},
};

}  // namespace

void StableStateMachine::onEnter() {
    if (pending_ > 0 || needRefresh_.isReshuffling() || interrupt()) return;
    if (!next_) next_ = board_.playerMoved ? 0 : kMagicLampState;
    advance();
}

bool StableStateMachine::interrupt() {
    if (Features::collectSeaAnimals(board_) > 0) return true;  // Their records set the board going again.
    for (const Interrupt& each : kInterrupts) {
        if (each.isMatchEnable(board_) && start(each.state)) return true;
    }
    return false;
}

void StableStateMachine::advance() {
    while (*next_ < kChain.size()) {
        if (start(kChain[(*next_)++])) return;
    }
    next_.reset();
    needRefresh_.tryRefresh();
}

bool StableStateMachine::start(const StableState& state) {
    pending_ = state.play(board_, [this, &state] { onComplete(state); });
    return pending_ > 0;
}

void StableStateMachine::onComplete(const StableState& state) {
    if (--pending_ > 0) return;
    if (state.then == Then::GoOn && next_) return advance();
    if (state.then == Then::MatchAndFall) ItemHalfStableCheckLogic::checkAllMapWithNoMove(board_);
    board_.setNeedCheckFalling();
}
