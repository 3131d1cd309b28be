#include "engine/audio/sdl/MixerAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/io/FileSystem.h"

namespace engine {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
constexpr int kBufferFrames = 1024;
constexpr int kAnyChannel = -1;
constexpr int kForever = -1;

int mixerVolume(float volume) {
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

}  // namespace

std::unique_ptr<MixerAudio> MixerAudio::open() {
    // No change of format is allowed: resampling each file on its own would put a click at the seam of a loop.
    const bool started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (started && Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, kStereo, kBufferFrames, nullptr, 0) == 0) {
        return std::make_unique<MixerAudio>(DeviceIsOpen{});
    }
    logError("playing without sound: {}", SDL_GetError());
    if (started) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
}

MixerAudio::MixerAudio(DeviceIsOpen) {
    Mix_Init(MIX_INIT_MP3);
    Mix_AllocateChannels(kChannelCount);
    channels_.fill(kNoAudio);
}

MixerAudio::~MixerAudio() {
    chunks_.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void MixerAudio::ChunkDeleter::operator()(Mix_Chunk* chunk) const {
    Mix_FreeChunk(chunk);  // Halts the channels that play it.
}

bool MixerAudio::load(const std::string& path) {
    const auto bytes = FileSystem::instance().read(path);
    if (!bytes || bytes->empty()) return false;

    SDL_RWops* stream = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
    std::unique_ptr<Mix_Chunk, ChunkDeleter> chunk(Mix_LoadWAV_RW(stream, /*freesrc=*/1));
    if (!chunk) return false;
    chunks_[path] = std::move(chunk);
    return true;
}

bool MixerAudio::start(AudioId id, const std::string& path, Playback playback, float volume) {
    const auto chunk = chunks_.find(path);
    const int channel = Mix_GroupAvailable(kAnyChannel);
    if (chunk == chunks_.end() || channel < 0) return false;

    // The volume comes first, or the sound could begin at that of the channel's last one.
    Mix_Volume(channel, mixerVolume(volume));
    channels_[channel] = id;
    return Mix_PlayChannel(channel, chunk->second.get(), playback == Playback::Loop ? kForever : 0) == channel;
}

void MixerAudio::stop(AudioId id) {
    if (const auto channel = channelOf(id)) Mix_HaltChannel(*channel);
}

void MixerAudio::setPaused(AudioId id, bool paused) {
    if (const auto channel = channelOf(id)) (paused ? Mix_Pause : Mix_Resume)(*channel);
}

void MixerAudio::setVolume(AudioId id, float volume) {
    if (const auto channel = channelOf(id)) Mix_Volume(*channel, mixerVolume(volume));
}

std::optional<int> MixerAudio::channelOf(AudioId id) const {
    const auto channel = static_cast<int>(std::ranges::find(channels_, id) - channels_.begin());
    return channel < kChannelCount && Mix_Playing(channel) ? std::optional(channel) : std::nullopt;
}

}  // namespace engine
