/*
 * Holds one object per state for the life of the machine and passes each call to the current one,
 * dropping it while there is none. A state asks to leave by a request, which `update` takes up at
 * the start of the next frame.
 */
#include "board/flow/StateMachine.h"

#include "board/flow/FallingMatchState.h"
#include "board/flow/SwapState.h"
#include "board/flow/UsePropState.h"
#include "board/flow/WaitingState.h"

std::unique_ptr<StateMachine> StateMachine::create(GameBoardLogic& board) {
    return std::make_unique<StateMachine>(board);
}

// The order must be that of `GameStateId`, because `current` uses the id as an index.
StateMachine::StateMachine(GameBoardLogic& board)
    : states_{std::make_unique<WaitingState>(board), std::make_unique<SwapState>(board),
              std::make_unique<FallingMatchState>(board), std::make_unique<UsePropState>(board)} {}

StateMachine::~StateMachine() = default;

void StateMachine::initState() {
    changeState(GameStateId::FallingMatch);
}

void StateMachine::changeState(GameStateId id) {
    if (GameState* leaving = current()) leaving->onExit();
    currentId_ = id;
    // A request left from an earlier visit would end this one at once. Clearing comes before
    // `onEnter`, so that a request made on entering still counts.
    current()->clearRequest();
    current()->onEnter();
}

void StateMachine::update(float dt) {
    if (!current()) return;
    if (const auto next = current()->checkTransition()) changeState(*next);
    current()->update(dt);
}

void StateMachine::afterRefreshStable(bool playOn) {
    if (GameState* state = current()) state->afterRefreshStable(playOn);
}

void StateMachine::boardStableHandler() {
    if (GameState* state = current()) state->boardStableHandler();
}

void StateMachine::onStartSwap() {
    if (GameState* state = current()) state->startSwapHandler();
}

GameState* StateMachine::current() {
    return currentId_ ? states_[static_cast<std::size_t>(*currentId_)].get() : nullptr;
}
