/*
 * Stands in for real sound output and keeps a record that tests can read. Entries are added to
 * `sounds_` by `start` and stay there after a sound ends, with only their state changing. Lookups
 * use binary search, so ids must arrive in increasing order.
 */
#include "support/engine/RecordingAudio.h"

#include <algorithm>

#include "engine/audio/Audio.h"
#include "engine/audio/null/NullAudio.h"

namespace support {

using namespace engine;

RecordingAudio& RecordingAudio::install(Files files) {
    auto backend = std::make_unique<RecordingAudio>(files);
    // The reference is taken before the move, which leaves `backend` null. The object then belongs
    // to `Audio`, so the reference must not be used once the back end is replaced.
    RecordingAudio& installed = *backend;
    Audio::instance().setBackend(std::move(backend));
    return installed;
}

std::vector<std::string> RecordingAudio::played() const {
    std::vector<std::string> paths;
    for (const Sound& sound : sounds_) paths.push_back(sound.path);
    return paths;
}

void RecordingAudio::finishAll() {
    // Looping sounds keep their state, and one that was already stopped is not revived.
    for (Sound& sound : sounds_) sound.active = sound.active && sound.playback == Playback::Loop;
}

bool RecordingAudio::load(const std::string& path) {
    if (files_ == Files::MustExist && !NullAudio().load(path)) return false;
    loaded_.push_back(path);
    return true;
}

void RecordingAudio::unload(const std::string& path) {
    // A path loaded twice is listed twice, and this removes both entries. Sounds playing from it
    // end too.
    std::erase(loaded_, path);
    for (Sound& sound : sounds_) sound.active = sound.active && sound.path != path;
}

bool RecordingAudio::start(AudioId id, const std::string& path, Playback playback, float volume) {
    sounds_.push_back({id, path, playback, volume});
    return true;
}

bool RecordingAudio::isActive(AudioId id) const {
    const auto found = std::ranges::lower_bound(sounds_, id, {}, &Sound::id);
    // `lower_bound` gives the first id not below the one sought, so an unknown id may land on a
    // later sound; hence the comparison.
    return found != sounds_.end() && found->id == id && found->active;
}

RecordingAudio::Sound& RecordingAudio::sound(AudioId id) {
    return *std::ranges::lower_bound(sounds_, id, {}, &Sound::id);  // Audio passes on only the ids that it started.
}

}  // namespace support
