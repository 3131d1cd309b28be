/*
 * Reads short scores, mixes them to samples and checks the sound by measuring single frequencies
 * in it. scoreOf and mixDown lead from text to samples, strengthOf tells how strong one pitch is
 * there, and decode brings an encoded MP3 back through SDL_mixer, so that the loop can be compared
 * sample by sample.
 */
#include <SDL.h>
#include <SDL_mixer.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <complex>

#include "pack/sounds/Mixdown.h"
#include "pack/sounds/Mp3.h"
#include "pack/sounds/ScoreReader.h"
#include "pack/source/Yaml.h"
#include "support/component/Content.h"

namespace {

using pack::kSampleRate;
using pack::Samples;
using testing::ElementsAre;
using testing::FieldsAre;

pack::Score scoreOf(const std::string& yaml) {
    return pack::readScore(pack::parseYaml(yaml, {}));
}

/// The amplitude of one frequency in a stretch of seconds.
double strengthOf(double hertz, const Samples& samples, double from = 0.05, double to = 0.45) {
    std::complex<double> sum;
    for (auto i = pack::samplesIn(from); i < pack::samplesIn(to); ++i) {
        // Turned back by its own frequency, a tone adds up in one direction, while others go round
        // and cancel out.
        sum += double{samples.at(i)} * std::polar(1.0, pack::kTurn * hertz * static_cast<double>(i) / kSampleRate);
    }
    // Half of a sine's amplitude ends up in the sum for each sample, hence the 2.
    return 2 * std::abs(sum) / ((to - from) * kSampleRate);
}

/// The left channel, as the game's own mixer decodes it.
Samples decode(const std::string& mp3) {
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    SDL_InitSubSystem(SDL_INIT_AUDIO);
    // Must be open before the load, which converts the sound to this rate and format.
    Mix_OpenAudioDevice(kSampleRate, AUDIO_F32SYS, 2, 256, nullptr, 0);
    Samples left;
    if (auto* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(mp3.data(), static_cast<int>(mp3.size())), 1)) {
        const auto* samples = reinterpret_cast<const float*>(chunk->abuf);
        // Left and right samples alternate, so every second one belongs to the left.
        for (std::size_t i = 0; i < chunk->alen / sizeof(float); i += 2) left.push_back(samples[i]);
        Mix_FreeChunk(chunk);
    }
    Mix_CloseAudio();
    Mix_Quit();
    SDL_Quit();
    return left;
}

TEST(Sounds, NotationGivesTimesPitchesAndAccents) {
    const auto score = scoreOf("{tempo: 120, step: .5, start: 2, notes: ['C4 - . F#4+Bb4:2', 'A4>A5!']}");
    // At tempo 120 a beat is 0.5 seconds, so a step is 0.25 and the start is at 1. The dash
    // lengthens C4 to 0.5 and the dot rests until 1.75. The chord lasts two steps, so the glide
    // from 69 to 81 starts at 2.25, and its accent makes it 1.4.
    EXPECT_THAT(score.tracks.at(0).notes,
                ElementsAre(FieldsAre(1, 0.5, 60, 60, 1), FieldsAre(1.75, 0.5, 66, 66, 1),
                            FieldsAre(1.75, 0.5, 70, 70, 1), FieldsAre(2.25, 0.25, 69, 81, 1.4)));
}

TEST(Sounds, APatternIsShiftedThroughTheScale) {
    const auto score = scoreOf("{scale: C D E G A, notes: C4 A4, shift: [0, 3, -1], transpose: 12}");
    std::vector<double> pitches;
    for (const auto& note : score.tracks.at(0).notes) pitches.push_back(note.pitch - 12);
    // Steps are counted in the scale: three up from C4 is G4, or 67, and one down is A3, or 57.
    EXPECT_THAT(pitches, ElementsAre(60, 69, 67, 76, 57, 67));
}

TEST(Sounds, EveryPitchedVoiceIsInTune) {
    for (const std::string voice : {"wave: sine", "wave: triangle", "wave: saw", "wave: square", "wave: string",
                                    "partials: [[1, 1, 2], [4, .3, .2]]", "fm: {depth: 1, time: 1}"}) {
        const auto sound = pack::mixDown(scoreOf("{notes: A5, step: .5, " + voice + "}")).left;
        EXPECT_GT(strengthOf(880, sound), 0.05) << voice;
        // Over 0.4 seconds, 2.5 hertz make exactly one turn, so a steady 880 leaves next to
        // nothing at either neighbour.
        EXPECT_GT(strengthOf(880, sound), 4 * std::max(strengthOf(877.5, sound), strengthOf(882.5, sound))) << voice;
    }
}

TEST(Sounds, AFilterTakesAwayWhatItDoesNotPass) {
    const auto sound = pack::mixDown(scoreOf("{notes: A2+A6, step: .5, filter: {pass: high, hz: 1500}}")).left;
    EXPECT_GT(strengthOf(1760, sound), 50 * strengthOf(110, sound));
}

TEST(Sounds, LoudnessDoesNotDependOnGainAndNeverClips) {
    const auto amplitude = [](const std::string& keys) {
        return strengthOf(440, pack::mixDown(scoreOf("{notes: A4, " + keys + "}")).left);
    };
    EXPECT_NEAR(amplitude("gain: .01"), amplitude("gain: 10"), 0.001);
    // The level is in decibels, and -6 is about half.
    EXPECT_NEAR(amplitude("level: -6") / amplitude("level: 0"), 0.5, 0.01);
    EXPECT_LT(amplitude("level: 12"), 0.9);
}

TEST(Sounds, AnEffectRingsOnInItsRoomAndEndsInSilence) {
    const auto dry = pack::mixDown(scoreOf("{notes: A4, step: .1}"));
    const auto wet = pack::mixDown(scoreOf("{notes: A4, step: .1, reverb: 1, room: 1}"));
    EXPECT_LE(dry.size(), pack::samplesIn(0.15));
    EXPECT_GT(strengthOf(440, wet.left, 0.2, 0.3), 2 * strengthOf(440, wet.left, 0.5, 0.6));
    EXPECT_NEAR(wet.left.back(), 0, 0.002);
}

TEST(Sounds, ALoopComesOutOfTheDecoderWithItsExactLengthAndNoSeam) {
    // The second note is at its loudest across the seam.
    const auto loop = pack::mixDown(scoreOf("{loop: 1, step: .5, notes: 'C3 G3:2'}"));
    const auto heard = decode(pack::encodeMp3(loop, pack::Ending::Loops));
    // MP3 holds whole frames, with padding, so the exact length shows that the padding is cut off
    // again.
    ASSERT_EQ(heard.size(), std::size_t{kSampleRate});
    EXPECT_GT(strengthOf(196, heard), 0.1);
    // G3 starts at 0.5 seconds and lasts two steps of 0.5, so its second half wraps round to the
    // start of the loop and the wave has to run on across the seam.
    EXPECT_NEAR(heard.front(), heard.back(), 0.015);
    for (std::size_t i = 0; i < heard.size(); ++i) ASSERT_NEAR(heard[i], loop.left[i], 0.01) << i;
}

TEST(Sounds, MistakesNameTheirLine) {
    const std::pair<std::string, std::string> cases[] = {
        {"notes: C4 H4", "expected a note such as F#4, found \"H4\""},
        {"notes: C4:long", "expected a length after the colon of \"C4:long\""},
        {"bar: 3, notes: C4 D4 | E4", "a bar line falls after 2 steps, and a bar has 3"},
        {"loop: 2, notes: C4 D4 E4", "a note at beat 2 lies beyond the loop"},
        {"notes: C4, pan: 2", "expected a number from -1 to 1, found \"2\""},
        {"notes: C4, reverbe: 1", "unknown key \"reverbe\""},
    };
    for (const auto& [keys, message] : cases) {
        EXPECT_EQ(support::mistakeIn({{"sounds/a.yaml", "\nsounds/a.mp3: {" + keys + "}"}}),
                  "sounds/a.yaml:2: " + message);
    }
}

}  // namespace
