/*
 * Checks which sounds the manager starts, and how loud, against an audio backend that only records
 * them. The recorder keeps each sound it was asked to start, even after it has stopped, so its
 * size counts starts, while playing() shows what is active now. Music and effects are switched on
 * and off separately.
 */
#include "component/sound/SoundManager.h"

#include <fmt/core.h>

#include "support/component/Content.h"
#include "support/engine/EngineTest.h"
#include "support/engine/RecordingAudio.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Sound : public support::EngineTest {
protected:
    std::vector<std::string> playing() const {
        std::vector<std::string> all;
        for (const auto& voice : speakers.sounds()) {
            if (voice.active)
                all.push_back(fmt::format("{} {:.2}{}", voice.path, voice.volume, voice.paused ? " paused" : ""));
        }
        return all;
    }

    // Stands before the manager, since members are set up in this order and the recorder has to be
    // in place first.
    support::RecordingAudio& speakers = support::RecordingAudio::install();
    cc::SoundManager& sound = cc::SoundManager::instance();
};

TEST_F(Sound, TheCompiledListNumbersTheEffects) {
    const support::Content content(
        {{"sounds/a.yaml", "each path in sounds/z music/m sounds/a: {$path.mp3: {notes: x, step: .1}}"}});
    ASSERT_EQ(content.out().read("Scene/music.bin"),
              support::fromHex("00 02  00 05 7A 2E 6D 70 33  00 05 61 2E 6D 70 33"));
    sound.initWithFile("Scene/music.bin");
    // Only the two effects are numbered, in the order of the source: z is 0 and a is 1, as the
    // music between them does not count. The ids -1 and 2 lie outside the list and start nothing.
    for (const int id : {-1, 1, 2}) sound.playSound(id);
    EXPECT_THAT(playing(), ElementsAre("sounds/a.mp3 0.3"));

    // The list announces two names but holds one. It is dropped as a whole, so id 0 starts nothing
    // either.
    sound.initWithFile(content.out().write("short.bin", support::fromHex("00 02  00 01 7A")));
    sound.playSound(0);
    EXPECT_EQ(speakers.sounds().size(), 1u);
}

TEST_F(Sound, OneEffectStartsOnlySoOftenInAFrame) {
    sound.setAudioCountPerFrame(2);
    sound.setAudioCountLimited(true);
    sound.playSound("pop");
    EXPECT_NE(sound.playSound("pop"), engine::kNoAudio);
    // The limit of 2 counts for each name by itself, so "ding" still starts, and the next tick
    // clears the count.
    EXPECT_EQ(sound.playSound("pop"), engine::kNoAudio);
    EXPECT_NE(sound.playSound("ding"), engine::kNoAudio);
    tick();
    EXPECT_NE(sound.playSound("pop"), engine::kNoAudio);
}

TEST_F(Sound, WhileEffectsAreOffOnlyLoopsStartAndTheyWait) {
    sound.setSoundCanPlay(false);
    sound.setSoundVolume(1);
    EXPECT_EQ(sound.playSound("pop"), engine::kNoAudio);
    sound.playSound("fire", true);
    sound.playSound("fire", true);
    // The single effect is refused, while the loop is started once for its two calls and waits,
    // silent and paused, until effects are on again.
    EXPECT_THAT(playing(), ElementsAre("fire 0 paused"));
    sound.setSoundCanPlay(true);
    EXPECT_THAT(playing(), ElementsAre("fire 0.3"));
    sound.setLoopSoundStop("fire");
    EXPECT_THAT(playing(), IsEmpty());
}

TEST_F(Sound, MusicPlaysOnUnlessItIsForcedOrReplaced) {
    sound.playMusic("map");
    sound.playMusic("map");
    EXPECT_EQ(speakers.sounds().size(), 1u);
    sound.playMusic("map", true, 1, true);
    EXPECT_EQ(speakers.sounds().size(), 2u);
    // The volume asked for is scaled by the 0.3 that full volume gives: 0.5 * 0.3 = 0.15. The map
    // music has stopped.
    sound.playMusic("game", true, 0.5f);
    EXPECT_THAT(playing(), ElementsAre("game 0.15"));
}

TEST_F(Sound, MusicThatWasSilencedStartsAgainUnderTheSameName) {
    using Manager = cc::SoundManager;
    sound.playMusic("map");
    // Music already playing ignores a second call with its name, but after a stop or a pause that
    // name must not hold it back. One entry in the result means that no second voice is left over.
    for (const auto silence : {&Manager::setMusicStop, &Manager::setAllSoundStop, &Manager::setMusicPause}) {
        (sound.*silence)();
        sound.playMusic("map");
        EXPECT_THAT(playing(), ElementsAre("map 0.3"));
    }
}

TEST_F(Sound, MusicStartedWhileOffIsHeardOnceItIsOn) {
    sound.setMusicCanPlay(false);
    sound.playMusic("map");
    // Resuming does not make the music heard while it is switched off; it keeps its voice at
    // volume 0 until it is allowed again.
    sound.setMusicResume();
    EXPECT_THAT(playing(), ElementsAre("map 0"));
    sound.setMusicCanPlay(true);
    EXPECT_THAT(playing(), ElementsAre("map 0.3"));
    sound.setMusicCanPlay(false);
    EXPECT_THAT(playing(), ElementsAre("map 0 paused"));
}

}  // namespace
