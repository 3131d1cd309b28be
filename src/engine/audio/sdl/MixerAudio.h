#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/audio/AudioBackend.h"

struct Mix_Chunk;
struct _Mix_Music;

namespace engine {

/// Sound through SDL_mixer. A short file is decoded whole and played on an ordinary channel, so that many can play at
/// once. A long one is music: only its encoded bytes are kept, and it is decoded as it plays, through the mixer's one
/// music stream. A second long file takes the stream over, and the first one's id is no longer active. Either way a
/// loop repeats without a gap, provided that the MP3 has the header in which its encoder records the padding.
class MixerAudio final : public AudioBackend {
    struct DeviceIsOpen {};

public:
    /// Decoded whole, a minute of sound takes 10 MB. Every effect lasts a few seconds and every music nearly half a
    /// minute or more, and the game plays one music at a time, which is all that the music stream can play.
    static constexpr double kStreamedFromSeconds = 10;

    /// Null, with a log line, if there is no device.
    static std::unique_ptr<MixerAudio> open();
    explicit MixerAudio(DeviceIsOpen);
    ~MixerAudio() override;

    bool load(const std::string& path) override;
    void unload(const std::string& path) override;
    bool start(AudioId id, const std::string& path, Playback playback, float volume) override;
    void stop(AudioId id) override;
    void setPaused(AudioId id, bool paused) override;
    void setVolume(AudioId id, float volume) override;
    bool isActive(AudioId id) const override { return channelOf(id) || isStreaming(id); }

private:
    static constexpr int kChannelCount = 48;

    struct ChunkDeleter {
        void operator()(Mix_Chunk* chunk) const;
    };
    struct MusicDeleter {
        void operator()(_Mix_Music* music) const;
    };
    using Music = std::unique_ptr<_Mix_Music, MusicDeleter>;

    bool startChannel(AudioId id, Mix_Chunk& chunk, Playback playback, float volume);
    bool startStream(AudioId id, const std::string& path, Playback playback, float volume);
    std::optional<int> channelOf(AudioId id) const;
    bool isStreaming(AudioId id) const;
    void stopStream();

    std::map<std::string, std::unique_ptr<Mix_Chunk, ChunkDeleter>> chunks_;
    /// The encoded bytes of each long file. The stream reads them in place, so an entry outlives its stream.
    std::map<std::string, std::string> streamed_;
    /// The sound last started on each channel.
    std::array<AudioId, kChannelCount> channels_{};

    Music stream_;
    std::string streamPath_;
    AudioId streamId_ = kNoAudio;
};

}  // namespace engine
