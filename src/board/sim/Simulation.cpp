/*
 * Runs a whole level without a screen: `start` readies the board, then `swap` or `playWithBot`
 * makes moves, and each waits in `settle` for the board to come to rest.
 */
#include "board/sim/Simulation.h"

#include "board/levels/LevelConfig.h"
#include "board/sim/Bot.h"

Simulation::Simulation(const LevelConfig& config, std::int64_t seed)
    : services_(seed), board_(GameBoardLogic::create(config.levelId, config, services_)) {
    // Without a board there is no presenter either, and the other methods dereference both.
    if (!board_) return;
    presenter_.emplace(*board_);
    board_->setScreen(&screen_);
}

bool Simulation::start() {
    board_->onGameInit();
    return settle();
}

bool Simulation::settle() {
    for (int frame = 0; frame < kMaxTurnFrames; ++frame) {
        // Tested before stepping, so a board already at rest uses no frame.
        if (board_->takesInput() || outcome() != Outcome::Playing) return true;
        step();
    }
    return false;
}

bool Simulation::swap(IntCoord from, IntCoord to) {
    board_->trySwapItem(from, to);
    return settle();
}

bool Simulation::playWithBot() {
    while (outcome() == Outcome::Playing) {
        const int movesMade = board_->stepCount;
        const std::optional<Bot::Move> move = Bot::chooseMove(*board_);
        // An unchanged step count means the swap was not counted as a move; stopping here avoids
        // choosing it again forever.
        if (!move || !swap(move->from, move->to) || board_->stepCount == movesMade) return false;
    }
    return true;
}

void Simulation::step(int frames) {
    for (int frame = 0; frame < frames; ++frame) presenter_->update();
    frames_ += frames;
}
