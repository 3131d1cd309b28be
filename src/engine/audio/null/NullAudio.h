#pragma once

#include <map>

#include "engine/audio/AudioBackend.h"

namespace engine {

/// Silence. Any file that exists can be played: a loop lasts until it is stopped, and anything else ends at once.
class NullAudio final : public AudioBackend {
public:
    bool load(const std::string& path) override;
    void unload(const std::string& path) override;
    bool start(AudioId id, const std::string& path, Playback playback, float volume) override;
    void stop(AudioId id) override { loops_.erase(id); }
    void setPaused(AudioId, bool) override {}
    void setVolume(AudioId, float) override {}
    bool isActive(AudioId id) const override { return loops_.contains(id); }

private:
    std::map<AudioId, std::string> loops_;
};

}  // namespace engine
