#pragma once

#include <functional>
#include <string>

#include "engine/scene/Node.h"

namespace engine {

/// Holds the place of a video. It keeps its state and reports its end, but decodes and shows nothing:
/// every video is over after one tick of playing.
class VideoPlayer : public Node {
public:
    enum class State { Stopped, Playing, Paused };

    /// A file or a URL. Whatever was playing stops.
    void setSource(std::string source);
    const std::string& getSource() const { return source_; }
    /// Called when a video has played to its end, by which time the player is stopped; `stop` does not call it.
    void setOnCompleted(std::function<void()> callback) { onCompleted_ = std::move(callback); }

    /// From the beginning. Does nothing without a source.
    void play();
    void pause();
    void resume();
    void stop() { state_ = State::Stopped; }
    State getState() const { return state_; }
    bool isPlaying() const { return state_ == State::Playing; }

    void onEnter() override;
    void update(float seconds) override;

private:
    std::string source_;
    State state_ = State::Stopped;
    std::function<void()> onCompleted_;
};

}  // namespace engine
