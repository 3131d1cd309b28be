#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace support {

/// An audio back end that remembers what was played. A sound stays active until it is stopped or `finishAll` is called.
class RecordingAudio final : public engine::AudioBackend {
public:
    enum class Files { Pretend, MustExist };

    struct Sound {
        engine::AudioId id = engine::kNoAudio;
        std::string path;
        engine::Playback playback = engine::Playback::Once;
        float volume = 1;
        bool paused = false;
        bool active = true;
    };

    /// Makes one the engine's back end, until the engine shuts down.
    static RecordingAudio& install(Files files = Files::Pretend);
    explicit RecordingAudio(Files files) : files_(files) {}

    /// Everything that was started, in order, each as it is now.
    const std::vector<Sound>& sounds() const { return sounds_; }
    std::vector<std::string> played() const;
    const std::vector<std::string>& loaded() const { return loaded_; }
    /// Ends every sound that does not loop.
    void finishAll();

    bool load(const std::string& path) override;
    void unload(const std::string& path) override;
    bool start(engine::AudioId id, const std::string& path, engine::Playback playback, float volume) override;
    void stop(engine::AudioId id) override { sound(id).active = false; }
    void setPaused(engine::AudioId id, bool paused) override { sound(id).paused = paused; }
    void setVolume(engine::AudioId id, float volume) override { sound(id).volume = volume; }
    bool isActive(engine::AudioId id) const override;

private:
    Sound& sound(engine::AudioId id);

    Files files_;
    std::vector<Sound> sounds_;
    std::vector<std::string> loaded_;
};

}  // namespace support
