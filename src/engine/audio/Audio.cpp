/*
 * Plays sounds through a replaceable backend and keeps the records that the backend is not asked
 * to keep. play() goes through preload(), which remembers for each path whether it loaded, and
 * then starts a voice under a fresh id. Calls by id look in voices_ first, so ids that are not
 * there never reach the backend.
 */
#include "engine/audio/Audio.h"

#include <algorithm>

#include "engine/audio/null/NullAudio.h"
#include "engine/audio/sdl/MixerAudio.h"
#include "engine/base/MissingAssets.h"

namespace engine {
namespace {

float clampVolume(float volume) {
    // NaN fails the comparison too, and so becomes 0.
    return volume > 0 ? std::min(volume, 1.0f) : 0;
}

}  // namespace

Audio::Audio() : backend_(std::make_unique<NullAudio>()) {}

bool Audio::openDevice() {
    setBackend(std::make_unique<NullAudio>());  // Lets go of the device, if we have it already.
    auto mixer = MixerAudio::open();
    if (!mixer) return false;
    setBackend(std::move(mixer));
    return true;
}

void Audio::setBackend(std::unique_ptr<AudioBackend> backend) {
    backend_ = std::move(backend);
    // Loads and voices belonged to the old backend. nextId_ runs on, so an id from before can't
    // name a new sound.
    playable_.clear();
    voices_.clear();
}

bool Audio::preload(const std::string& path) {
    const auto [entry, isNew] = playable_.try_emplace(path);
    // Failures are remembered as well, so a bad file is tried and reported once, until unload()
    // forgets it.
    if (isNew) {
        entry->second = backend_->load(path);
        if (!entry->second) MissingAssets::instance().report(path, "not found, or not a sound");
    }
    return entry->second;
}

void Audio::unload(const std::string& path) {
    if (playable_.erase(path) > 0) backend_->unload(path);
}

AudioId Audio::play(const std::string& path, Playback playback, float volume) {
    // Sounds that end by themselves are cleared out here, which keeps voices_ from growing with
    // each one played.
    std::erase_if(voices_, [this](const auto& voice) { return !isActive(voice.first); });
    if (!preload(path) || !backend_->start(nextId_, path, playback, clampVolume(volume))) return kNoAudio;
    // A new voice starts with neither pause set, so a sound begun after pauseAll() plays. A failed
    // start uses up no id.
    voices_.emplace(nextId_, Voice{});
    return nextId_++;
}

void Audio::stop(AudioId id) {
    if (voices_.erase(id) > 0) backend_->stop(id);
}

void Audio::pause(AudioId id) {
    setPausedById(id, true);
}

void Audio::resume(AudioId id) {
    setPausedById(id, false);
}

void Audio::setVolume(AudioId id, float volume) {
    if (voices_.contains(id)) backend_->setVolume(id, clampVolume(volume));
}

void Audio::stopAll() {
    for (const auto& [id, voice] : voices_) backend_->stop(id);
    voices_.clear();
}

void Audio::pauseAll() {
    setPausedWithAll(true);
}

void Audio::resumeAll() {
    setPausedWithAll(false);
}

void Audio::setPausedById(AudioId id, bool paused) {
    const auto found = voices_.find(id);
    if (found == voices_.end()) return;
    found->second.pausedById = paused;
    // Either pause is enough to hold a sound, so resuming it by id during pauseAll() leaves it
    // silent until resumeAll().
    backend_->setPaused(id, paused || found->second.pausedWithAll);
}

void Audio::setPausedWithAll(bool paused) {
    for (auto& [id, voice] : voices_) {
        voice.pausedWithAll = paused;
        backend_->setPaused(id, paused || voice.pausedById);
    }
}

}  // namespace engine
