/*
 * A small state machine: `play`, `pause` and `resume` change the state, and the first update that
 * finds it playing ends the video.
 */
#include "engine/widgets/VideoPlayer.h"

namespace engine {

void VideoPlayer::setSource(std::string source) {
    stop();
    source_ = std::move(source);
}

void VideoPlayer::play() {
    if (!source_.empty()) state_ = State::Playing;
}

void VideoPlayer::pause() {
    if (state_ == State::Playing) state_ = State::Paused;
}

void VideoPlayer::resume() {
    if (state_ == State::Paused) state_ = State::Playing;
}

void VideoPlayer::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

void VideoPlayer::update(float) {
    if (!isPlaying()) return;
    // Stopped first, so a callback that calls `play` again isn't undone.
    stop();
    if (const auto onCompleted = onCompleted_) onCompleted();
}

}  // namespace engine
