#pragma once

#include <string>

namespace engine {

/// Names one playing of a sound. Ids are never reused, so an old one is harmless.
using AudioId = int;
constexpr AudioId kNoAudio = -1;

enum class Playback { Once, Loop };

/// What Audio needs of a sound device. Every call must accept the id of a sound that has ended.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    /// Makes a file ready to play; false if it is missing or can't be decoded.
    virtual bool load(const std::string& path) = 0;
    /// Forgets a file, stopping it wherever it plays.
    virtual void unload(const std::string& path) = 0;

    /// Starts a loaded file; false if too much is playing already. Volumes run from 0 to 1.
    virtual bool start(AudioId id, const std::string& path, Playback playback, float volume) = 0;
    virtual void stop(AudioId id) = 0;
    virtual void setPaused(AudioId id, bool paused) = 0;
    virtual void setVolume(AudioId id, float volume) = 0;
    /// Started, and neither finished nor stopped. A paused sound is still active.
    virtual bool isActive(AudioId id) const = 0;
};

}  // namespace engine
