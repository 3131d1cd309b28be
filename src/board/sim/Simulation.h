#pragma once

#include <memory>

#include "board/GameBoardLogic.h"
#include "board/sim/BoardReport.h"
#include "board/sim/PlainPresenter.h"
#include "board/sim/PlainScreen.h"
#include "board/sim/PlainServices.h"

/// One play of a level with nobody watching: the board, with the plain view, screen and services around it.
///
///     Simulation play(config, seed);
///     play.start();
///     play.swap({4, 2}, {4, 3});
///     play.playWithBot();
class Simulation {
public:
    /// A turn that takes longer than five minutes will never end.
    static constexpr int kMaxTurnFrames = 5 * 60 * kFramesPerSecond;

    /// `seed` seeds both streams, and the board too if the level has no seed of its own.
    Simulation(const LevelConfig& config, std::int64_t seed);

    /// False if the board refused the level. `services().messages` says why, and nothing else may be used.
    bool isPlayable() const { return board_ != nullptr; }

    /// Opens the level and lets the board settle. This and the next three return false for a board that hangs.
    bool start();
    /// Runs until the board takes input or play has ended.
    bool settle();
    /// Tries a swap, as a drag would, and settles.
    bool swap(IntCoord from, IntCoord to);
    /// Plays the bot's moves until play ends.
    bool playWithBot();

    void step(int frames = 1);

    Outcome outcome() const { return outcomeOf(*board_); }
    int frames() const { return frames_; }
    GameBoardLogic& board() { return *board_; }
    const GameBoardLogic& board() const { return *board_; }
    PlainServices& services() { return services_; }
    PlainScreen& screen() { return screen_; }

private:
    PlainServices services_;
    PlainScreen screen_;
    std::unique_ptr<GameBoardLogic> board_;
    std::optional<PlainPresenter> presenter_;
    int frames_ = 0;
};
