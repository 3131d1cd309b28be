#include "engine/audio/sdl/MixerAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/sdl/AlsaLog.h"
#include "engine/base/Log.h"
#include "engine/io/FileSystem.h"

namespace engine {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
constexpr int kBufferFrames = 1024;
constexpr int kAnyChannel = -1;
constexpr int kForever = -1;
constexpr int kOnce = 0;

int mixerVolume(float volume) {
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

int loopsOf(Playback playback) {
    return playback == Playback::Loop ? kForever : kOnce;
}

/// Reads the bytes in place, so they must outlive what is made of it.
SDL_RWops* readerOf(const std::string& bytes) {
    return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

/// Asks without decoding the whole file. A file that the music decoders can't open, or whose length they can't tell,
/// counts as short: decoding it whole is what we did before.
bool isLong(const std::string& bytes) {
    Mix_Music* music = Mix_LoadMUS_RW(readerOf(bytes), /*freesrc=*/1);
    if (!music) return false;
    const double seconds = Mix_MusicDuration(music);
    Mix_FreeMusic(music);
    return seconds >= MixerAudio::kStreamedFromSeconds;
}

}  // namespace

std::unique_ptr<MixerAudio> MixerAudio::open() {
    // No change of format is allowed: resampling each file on its own would put a click at the seam of a loop.
    const bool started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (started) sendAlsaMessagesToLog();
    if (started && Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, kStereo, kBufferFrames, nullptr, 0) == 0) {
        return std::make_unique<MixerAudio>(DeviceIsOpen{});
    }
    // The game is whole without sound, so this is no error. Why the device did not open is for those who debug.
    logWarning("no sound device; playing silent");
    logDebug("the sound device did not open: {}", SDL_GetError());
    if (started) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
}

MixerAudio::MixerAudio(DeviceIsOpen) {
    Mix_Init(MIX_INIT_MP3);
    Mix_AllocateChannels(kChannelCount);
    channels_.fill(kNoAudio);
}

MixerAudio::~MixerAudio() {
    stopStream();
    chunks_.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void MixerAudio::ChunkDeleter::operator()(Mix_Chunk* chunk) const {
    Mix_FreeChunk(chunk);  // Halts the channels that play it.
}

void MixerAudio::MusicDeleter::operator()(_Mix_Music* music) const {
    Mix_FreeMusic(music);  // Halts it, if it plays.
}

bool MixerAudio::load(const std::string& path) {
    auto bytes = FileSystem::instance().read(path);
    if (!bytes || bytes->empty()) return false;

    if (isLong(*bytes)) {
        unload(path);
        streamed_.emplace(path, std::move(*bytes));
        return true;
    }
    std::unique_ptr<Mix_Chunk, ChunkDeleter> chunk(Mix_LoadWAV_RW(readerOf(*bytes), /*freesrc=*/1));
    if (!chunk) return false;
    unload(path);
    chunks_.emplace(path, std::move(chunk));
    return true;
}

void MixerAudio::unload(const std::string& path) {
    chunks_.erase(path);
    if (path == streamPath_) stopStream();
    streamed_.erase(path);
}

bool MixerAudio::start(AudioId id, const std::string& path, Playback playback, float volume) {
    if (const auto chunk = chunks_.find(path); chunk != chunks_.end()) {
        return startChannel(id, *chunk->second, playback, volume);
    }
    return streamed_.contains(path) && startStream(id, path, playback, volume);
}

bool MixerAudio::startChannel(AudioId id, Mix_Chunk& chunk, Playback playback, float volume) {
    const int channel = Mix_GroupAvailable(kAnyChannel);
    if (channel < 0) return false;

    // The volume comes first, or the sound could begin at that of the channel's last one.
    Mix_Volume(channel, mixerVolume(volume));
    channels_[channel] = id;
    return Mix_PlayChannel(channel, &chunk, loopsOf(playback)) == channel;
}

bool MixerAudio::startStream(AudioId id, const std::string& path, Playback playback, float volume) {
    stopStream();
    Music music(Mix_LoadMUS_RW(readerOf(streamed_.at(path)), /*freesrc=*/1));
    if (!music) return false;

    Mix_VolumeMusic(mixerVolume(volume));
    if (Mix_PlayMusic(music.get(), loopsOf(playback)) != 0) return false;
    stream_ = std::move(music);
    streamPath_ = path;
    streamId_ = id;
    return true;
}

void MixerAudio::stop(AudioId id) {
    if (const auto channel = channelOf(id)) Mix_HaltChannel(*channel);
    if (isStreaming(id)) stopStream();
}

void MixerAudio::setPaused(AudioId id, bool paused) {
    if (const auto channel = channelOf(id)) (paused ? Mix_Pause : Mix_Resume)(*channel);
    if (isStreaming(id)) paused ? Mix_PauseMusic() : Mix_ResumeMusic();
}

void MixerAudio::setVolume(AudioId id, float volume) {
    if (const auto channel = channelOf(id)) Mix_Volume(*channel, mixerVolume(volume));
    if (isStreaming(id)) Mix_VolumeMusic(mixerVolume(volume));
}

std::optional<int> MixerAudio::channelOf(AudioId id) const {
    const auto channel = static_cast<int>(std::ranges::find(channels_, id) - channels_.begin());
    return channel < kChannelCount && Mix_Playing(channel) ? std::optional(channel) : std::nullopt;
}

bool MixerAudio::isStreaming(AudioId id) const {
    return stream_ && id == streamId_ && Mix_PlayingMusic();
}

/// Frees the decoder as well. The file's bytes stay for its next start.
void MixerAudio::stopStream() {
    stream_.reset();
    streamPath_.clear();
    streamId_ = kNoAudio;
}

}  // namespace engine
