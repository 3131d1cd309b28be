#include "component/sound/SoundManager.h"

#include "component/editorData/InputStream.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Scheduler.h"

namespace cc {
namespace {

constexpr auto kSoundFolder = "sounds/";

engine::Audio& audio() {
    return engine::Audio::instance();
}

engine::Playback playback(bool loop) {
    return loop ? engine::Playback::Loop : engine::Playback::Once;
}

void silence(engine::AudioId id) {
    audio().setVolume(id, 0);
    audio().pause(id);
}

void restore(engine::AudioId id, float volume) {
    audio().setVolume(id, volume);
    audio().resume(id);
}

}  // namespace

void SoundManager::initWithFile(const std::string& path) {
    const auto parse = [this](InputStream& in) {
        soundList_ = in.ReadList([&in] { return kSoundFolder + in.ReadStringUTF8(); });
    };
    if (!readRecordFile(path, parse)) soundList_.clear();
}

void SoundManager::preloadSound(const std::string& name) {
    if (!name.empty()) audio().preload(name);
}

void SoundManager::preloadMusic(const std::string& name) {
    preloadSound(name);
}

void SoundManager::unloadEffect(const std::string& name) {
    if (!name.empty()) audio().unload(name);
}

void SoundManager::preloadAllEditorSound() {
    for (const auto& name : soundList_) preloadSound(name);
}

void SoundManager::unloadAllEffectFromEditor() {
    setAllSoundStop();
    for (const auto& name : soundList_) unloadEffect(name);
}

void SoundManager::playSound(int id, bool loop) {
    if (!soundOn_ || id < 0 || id >= std::ssize(soundList_)) return;
    startEffect(soundList_[static_cast<std::size_t>(id)], loop, 1);
}

engine::AudioId SoundManager::playSound(const std::string& name, bool loop, float volume) {
    if (name.empty() || (!soundOn_ && !loop)) return engine::kNoAudio;
    if (!loop) return startEffect(name, loop, volume);

    setLoopSoundStop(name);
    const auto id = startEffect(name, loop, soundOn_ ? volume : 0);
    if (!soundOn_) silence(id);
    return loops_[name] = id;
}

engine::AudioId SoundManager::startEffect(const std::string& name, bool loop, float volume) {
    if (limitsStarts_ && !isConformToAudioCountPerFrame(name)) return engine::kNoAudio;
    return audio().play(name, playback(loop), soundVolume_ * volume);
}

void SoundManager::setSoundStop(engine::AudioId id) {
    audio().stop(id);
}

void SoundManager::setLoopSoundStop(const std::string& name) {
    if (const auto loop = loops_.extract(name)) audio().stop(loop.mapped());
}

void SoundManager::setAllSoundStop() {
    audio().stopAll();
}

void SoundManager::setSoundVolume(float volume) {
    if (soundOn_) soundVolume_ = volume;
}

bool SoundManager::isConformToAudioCountPerFrame(const std::string& name) {
    if (const auto tick = engine::Scheduler::instance().currentTick(); tick != countedTick_) {
        countedTick_ = tick;
        startsThisFrame_.clear();
    }
    int& starts = startsThisFrame_[name];
    if (starts > 0 && starts >= startsPerFrame_) return false;
    ++starts;
    return true;
}

void SoundManager::playMusic(const std::string& name, bool loop, float volume, bool force) {
    const bool isPlaying = name == musicName_ && !musicPaused_ && audio().isActive(music_);
    if (name.empty() || (isPlaying && !force)) return;
    setMusicStop();
    musicName_ = name;
    musicPaused_ = false;
    music_ = audio().play(name, playback(loop), musicOn_ ? musicVolume_ * volume : 0);
}

void SoundManager::setMusicStop() {
    audio().stop(music_);
}

void SoundManager::setMusicPause() {
    if (!musicOn_) return;
    musicPaused_ = true;
    silence(music_);
}

void SoundManager::setMusicResume() {
    if (!musicOn_) return;
    musicPaused_ = false;
    restore(music_, musicVolume_);
}

void SoundManager::setMusicVolume(float volume) {
    if (!musicOn_) return;
    musicVolume_ = volume;
    audio().setVolume(music_, volume);
}

void SoundManager::setSoundCanPlay(bool on) {
    if (on == soundOn_) return;
    soundOn_ = on;
    for (const auto& [name, id] : loops_) on ? restore(id, soundVolume_) : silence(id);
}

void SoundManager::setMusicCanPlay(bool on) {
    if (on == musicOn_) return;
    musicOn_ = on;
    on ? setMusicResume() : silence(music_);
}

void SoundManager::pauseAll() {
    audio().pauseAll();
}

void SoundManager::resumeAll() {
    audio().resumeAll();
}

}  // namespace cc
