#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/audio/AudioBackend.h"
#include "engine/base/Service.h"

namespace engine {

/// Plays sound files, effects and music alike. It is silent until `openDevice` succeeds, but keeps track of its sounds
/// all the same, so the game behaves alike with and without a device. An id that has ended, or kNoAudio, is ignored.
class Audio : public Service<Audio> {
public:
    Audio();

    /// Switches to the machine's sound output. With none, it logs one line and stays silent.
    bool openDevice();
    /// Whatever was loaded or playing is forgotten.
    void setBackend(std::unique_ptr<AudioBackend> backend);

    /// Readies a file ahead of its first use, so that playing it reads nothing. One that is missing or damaged is
    /// logged, once.
    bool preload(const std::string& path);
    /// Frees a file's memory, stopping it wherever it plays.
    void unload(const std::string& path);

    /// Gives kNoAudio if nothing was started. A loop repeats without a gap. Volumes are clamped to 0..1.
    AudioId play(const std::string& path, Playback playback = Playback::Once, float volume = 1);
    void stop(AudioId id);
    void pause(AudioId id);
    void resume(AudioId id);
    void setVolume(AudioId id, float volume);
    /// Started, and neither finished nor stopped. A paused sound is still active.
    bool isActive(AudioId id) const { return backend_->isActive(id); }

    void stopAll();
    /// Holds everything that is playing now.
    void pauseAll();
    /// Undoes `pauseAll`. A sound that was paused by its id stays paused.
    void resumeAll();

private:
    struct Voice {
        bool pausedById = false;
        bool pausedWithAll = false;
    };

    void setPausedById(AudioId id, bool paused);
    void setPausedWithAll(bool paused);

    std::unique_ptr<AudioBackend> backend_;
    std::map<std::string, bool> playable_;
    std::map<AudioId, Voice> voices_;
    AudioId nextId_ = 1;
};

}  // namespace engine
