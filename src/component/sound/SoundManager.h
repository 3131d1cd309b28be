#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "component/SingletonT.h"
#include "engine/audio/AudioBackend.h"

namespace cc {

/// The one door to the audio engine. It keeps the player's two switches, the current music and the looping effects,
/// and limits how often one effect starts in a frame, so that a cascade does not stack dozens of copies of it.
/// Files are named by path ("sounds/coin_get.mp3"); data names them by their number in the sound list.
class SoundManager : public SingletonT<SoundManager> {
public:
    /// Reads the sound list, "Scene/music.bin".
    void initWithFile(const std::string& path);

    void preloadSound(const std::string& name);
    void preloadMusic(const std::string& name);
    void unloadEffect(const std::string& name);
    void preloadAllEditorSound();
    /// Stops every sound first.
    void unloadAllEffectFromEditor();

    /// An entry of the sound list. A loop started this way is not remembered.
    void playSound(int id, bool loop = false);
    /// Gives `engine::kNoAudio` if nothing was started. A loop replaces an earlier one of its name; while effects are
    /// off it starts silent and paused, to be heard once they are on.
    engine::AudioId playSound(const std::string& name, bool loop = false, float volume = 1);
    void setSoundStop(engine::AudioId id);
    void setLoopSoundStop(const std::string& name);
    /// Music too.
    void setAllSoundStop();
    /// For effects started from now on. Ignored while effects are off.
    void setSoundVolume(float volume);

    void setAudioCountPerFrame(int limit) { startsPerFrame_ = limit; }
    void setAudioCountLimited(bool limited) { limitsStarts_ = limited; }
    /// Counts one start of an effect in this frame, unless that would pass the limit.
    bool isConformToAudioCountPerFrame(const std::string& name);

    /// Music that is playing under this name plays on, unless `force` is set. Stopped or paused, it starts afresh.
    void playMusic(const std::string& name, bool loop = true, float volume = 1, bool force = false);
    void setMusicStop();
    /// These three are ignored while music is off.
    void setMusicPause();
    void setMusicResume();
    void setMusicVolume(float volume);
    float getMusicVolume() const { return musicVolume_; }

    bool isSoundCanPlay() const { return soundOn_; }
    bool isMusicCanPlay() const { return musicOn_; }
    void setSoundCanPlay(bool on);
    void setMusicCanPlay(bool on);

    void pauseAll();
    void resumeAll();

private:
    static constexpr float kDefaultVolume = 0.3f;
    static constexpr int kDefaultStartsPerFrame = 5;

    engine::AudioId startEffect(const std::string& name, bool loop, float volume);

    std::vector<std::string> soundList_;
    bool soundOn_ = true;
    bool musicOn_ = true;
    float soundVolume_ = kDefaultVolume;
    float musicVolume_ = kDefaultVolume;

    std::string musicName_;
    engine::AudioId music_ = engine::kNoAudio;
    bool musicPaused_ = false;
    std::map<std::string, engine::AudioId> loops_;

    bool limitsStarts_ = false;
    int startsPerFrame_ = kDefaultStartsPerFrame;
    std::uint64_t countedTick_ = 0;
    std::map<std::string, int> startsThisFrame_;
};

}  // namespace cc
