#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>

#include "engine/audio/AudioBackend.h"

struct Mix_Chunk;

namespace engine {

/// Sound through SDL_mixer. Music too is decoded whole and played on an ordinary channel, which is what lets it loop
/// without a gap, provided that the MP3 has the header in which its encoder records the padding.
class MixerAudio final : public AudioBackend {
    struct DeviceIsOpen {};

public:
    /// Null, with a log line, if there is no device.
    static std::unique_ptr<MixerAudio> open();
    explicit MixerAudio(DeviceIsOpen);
    ~MixerAudio() override;

    bool load(const std::string& path) override;
    void unload(const std::string& path) override { chunks_.erase(path); }
    bool start(AudioId id, const std::string& path, Playback playback, float volume) override;
    void stop(AudioId id) override;
    void setPaused(AudioId id, bool paused) override;
    void setVolume(AudioId id, float volume) override;
    bool isActive(AudioId id) const override { return channelOf(id).has_value(); }

private:
    static constexpr int kChannelCount = 48;

    struct ChunkDeleter {
        void operator()(Mix_Chunk* chunk) const;
    };

    std::optional<int> channelOf(AudioId id) const;

    std::map<std::string, std::unique_ptr<Mix_Chunk, ChunkDeleter>> chunks_;
    /// The sound last started on each channel.
    std::array<AudioId, kChannelCount> channels_{};
};

}  // namespace engine
