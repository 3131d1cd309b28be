#include "engine/audio/Audio.h"
#include "engine/audio/sdl/MixerAudio.h"

#include <lame/lame.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/MissingAssets.h"
#include "engine/io/FileSystem.h"
#include "support/engine/EngineTest.h"
#include "support/engine/RecordingAudio.h"
#include "support/files/TempDir.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Samples = std::vector<std::int16_t>;

constexpr int kSampleRate = 44100;
// In samples: 100 of them at 44100 a second make a tone of 441 Hz.
constexpr int kWaveLength = 100;
/// Whole waves, but not whole MP3 frames: the encoder must pad it.
constexpr int kToneLength = 50 * kWaveLength;
/// Just long enough to be streamed.
constexpr int kLongToneLength =
    (static_cast<int>(MixerAudio::kStreamedFromSeconds * kSampleRate) / kWaveLength + 1) * kWaveLength;
// Under half of the 16-bit range, so small overshoots of the codec cannot clip.
constexpr int kAmplitude = 16000;
/// What the MP3 may change of a sample.
constexpr int kCodingError = kAmplitude / 50;

// Returns the bytes of a complete MP3 file that holds the given number of samples of a sine.
std::string toneMp3(int length = kToneLength) {
    Samples tone(static_cast<std::size_t>(length));
    for (int i = 0; i < length; ++i) {
        tone[i] = static_cast<std::int16_t>(kAmplitude * std::sin(2 * kPi * static_cast<float>(i) / kWaveLength));
    }
    const std::unique_ptr<lame_global_flags, decltype(&lame_close)> lame(lame_init(), lame_close);
    lame_set_in_samplerate(lame.get(), kSampleRate);
    lame_init_params(lame.get());

    // What the encoder asks for at most.
    const int room = length + length / 4 + 7200;
    std::vector<unsigned char> bytes(static_cast<std::size_t>(room));
    // The same samples go to left and right, so reading one channel of the mix is enough.
    int size = lame_encode_buffer(lame.get(), tone.data(), tone.data(), length, bytes.data(), room);
    size += lame_encode_flush(lame.get(), bytes.data() + size, room - size);
    // Must follow the flush, when the totals are known. The tag frame overwrites the placeholder
    // at the start of the stream, so the size does not grow; it holds the encoder's delay and
    // padding, which a decoder needs to cut the tone back to its exact length.
    lame_get_lametag_frame(lame.get(), bytes.data(), room);
    return {bytes.begin(), bytes.begin() + size};
}

struct AudioTest : support::EngineTest {
    // Lets the tests name files by bare names such as "tone.mp3".
    AudioTest() { FileSystem::instance().setContentRoot(dir.path()); }
    // The environment belongs to the whole process, so the driver and device names would otherwise
    // carry over into later tests.
    ~AudioTest() override {
        ::unsetenv("SDL_AUDIODRIVER");
        ::unsetenv("AUDIODEV");
    }

    static Audio& audio() { return Audio::instance(); }

    // SDL reads these variables while it opens the device. The short delay makes the disk driver
    // write with 1 ms pauses instead of at playing speed, so the tests need not wait for the sound
    // in real time.
    bool openDevice(const char* driver) {
        ::setenv("SDL_AUDIODRIVER", driver, 1);
        ::setenv("SDL_DISKAUDIOFILE", dir.path("mixed.raw").c_str(), 1);
        ::setenv("SDL_DISKAUDIODELAY", "1", 1);
        return audio().openDevice();
    }

    /// The left channel of what the "disk" driver has been given, from the first sound on.
    Samples mixed() const {
        const std::string bytes = dir.read("mixed.raw");
        Samples left;
        // A frame is two 16-bit samples. The file may still be growing, so an incomplete frame at
        // its end is left out: 10 bytes give two samples.
        for (std::size_t at = 0; at + 4 <= bytes.size(); at += 4) {
            std::int16_t sample = 0;
            std::memcpy(&sample, &bytes[at], sizeof sample);
            // Silence before the first sound is dropped, but zeros after it are kept, since a gap
            // in a loop must stay visible.
            if (sample != 0 || !left.empty()) left.push_back(sample);
        }
        return left;
    }

    /// Waits until the "disk" driver has been given this much from the first sound on.
    Samples hear(int count) const {
        constexpr std::uintmax_t kFrameBytes = 4;
        const auto enough = [&] {
            std::error_code error;
            // The size is a cheap first test that avoids reading the whole file at each poll.
            // Leading silence counts towards it, so the samples themselves are counted after that.
            return std::filesystem::file_size(dir.path("mixed.raw"), error) >= count * kFrameBytes &&
                   std::ssize(mixed()) >= count;
        };
        // On a timeout the result is empty, which fails the length check in expectSteadyTone().
        return waitUntil(enough) ? mixed() : Samples{};
    }

    support::TempDir dir;
};

/// A loop of whole waves is the same one wave later wherever it is, across the seam too: a gap or a jump there
/// breaks that.
void expectSteadyTone(const Samples& heard, int count, int amplitude) {
    ASSERT_GE(std::ssize(heard), count);
    // The count must be a whole number of waves, because the last window also takes 100 samples.
    for (int start = 0; start < count; start += kWaveLength) {
        // A window of one full wave contains its peak at any phase, so it does not matter where
        // the recording starts.
        const int peak = std::ranges::max(std::span(heard).subspan(start, kWaveLength));
        ASSERT_NEAR(peak, amplitude, amplitude / 8) << "in the wave at sample " << start;
    }
    // A seam that is off by a single sample is caught: at amplitude 8000 that shifts the steepest
    // part by about 500, above the 320 allowed.
    for (int i = kWaveLength; i < count; ++i) ASSERT_NEAR(heard[i], heard[i - kWaveLength], kCodingError) << i;
}

// The parameter is the length of the tone in samples.
struct LoopTest : AudioTest, testing::WithParamInterface<int> {};

TEST_P(LoopTest, AnMp3LoopsAtItsVolumeWithoutAGap) {
    const int length = GetParam();
    dir.write("tone.mp3", toneMp3(length));
    ASSERT_TRUE(openDevice("disk"));
    audio().play("tone.mp3", Playback::Loop, 0.5f);
    // The short tone is heard for 20000 samples, four rounds of 5000, and the long one for 15000
    // samples past its first seam.
    const int heard = length + 3 * kToneLength;
    expectSteadyTone(hear(heard), heard, kAmplitude / 2);
}

// The long tone is the first whole number of waves beyond kStreamedFromSeconds, so the two values
// take the two ways of decoding.
INSTANTIATE_TEST_SUITE_P(DecodedWholeOrStreamed, LoopTest, testing::Values(kToneLength, kLongToneLength));

// Long files share a single stream, so starting the theme ends the tune, while the short blip goes
// on beside it.
TEST_F(AudioTest, ALongFileTakesTheStreamOverWhileEffectsPlayOn) {
    dir.write("tune.mp3", toneMp3(kLongToneLength));
    dir.write("theme.mp3", toneMp3(kLongToneLength));
    dir.write("blip.mp3", toneMp3());
    ASSERT_TRUE(openDevice("disk"));
    const AudioId blip = audio().play("blip.mp3", Playback::Loop);
    const AudioId tune = audio().play("tune.mp3", Playback::Loop);
    audio().pause(tune);
    // A paused sound still counts as active.
    EXPECT_TRUE(audio().isActive(tune));

    const AudioId theme = audio().play("theme.mp3");
    EXPECT_FALSE(audio().isActive(tune));
    // The tune's id is stale by now, so neither call may reach the theme that took its place.
    audio().stop(tune);
    audio().resume(tune);
    EXPECT_TRUE(audio().isActive(theme));
    EXPECT_TRUE(audio().isActive(blip));
    EXPECT_TRUE(waitUntil([&] { return !audio().isActive(theme); })) << "the theme is held by the tune's pause";

    const AudioId again = audio().play("theme.mp3", Playback::Loop);
    EXPECT_TRUE(audio().isActive(again));
    // Unloading a file also ends the sounds that play from it, and no others.
    audio().unload("theme.mp3");
    EXPECT_FALSE(audio().isActive(again));
    EXPECT_TRUE(audio().isActive(blip));
}

TEST_F(AudioTest, TheIdOfAFinishedSoundDoesNotTouchTheNextOnItsChannel) {
    dir.write("tone.mp3", toneMp3());
    ASSERT_TRUE(openDevice("disk"));
    const AudioId first = audio().play("tone.mp3");
    ASSERT_NE(first, kNoAudio);
    // The first sound must have ended, so that its channel is free for the second one.
    ASSERT_TRUE(waitUntil([&] { return !audio().isActive(first); }));

    const AudioId second = audio().play("tone.mp3", Playback::Loop);
    audio().stop(first);
    EXPECT_TRUE(audio().isActive(second));
    audio().unload("tone.mp3");
    EXPECT_FALSE(audio().isActive(second));
}

TEST_F(AudioTest, ABadFileIsReportedOnce) {
    dir.write("noise.mp3", "this is no sound");
    dir.write("empty.mp3", "");
    // A device has to be open here, because without one the contents of a file are not decoded, as
    // the next test shows.
    ASSERT_TRUE(openDevice("dummy"));
    for (const char* path : {"noise.mp3", "empty.mp3", "absent.mp3", "absent.mp3"}) {
        EXPECT_EQ(audio().play(path), kNoAudio);
    }
    // Four plays give three reports, as the second request for the absent file adds none.
    EXPECT_THAT(problems(), ElementsAre(HasSubstr("noise.mp3"), HasSubstr("empty.mp3"), HasSubstr("absent.mp3")));
}

// A loop has no end of its own, so it stays active until it is stopped even though nothing is
// heard.
TEST_F(AudioTest, WithNoDeviceItStillKeepsTrackOfLoopsAndMissingFiles) {
    dir.write("tune.mp3", "never decoded");
    EXPECT_FALSE(openDevice("no-such-driver"));
    EXPECT_EQ(problems().size(), 1u);

    const AudioId tune = audio().play("tune.mp3", Playback::Loop);
    EXPECT_TRUE(audio().isActive(tune));
    audio().stopAll();
    EXPECT_FALSE(audio().isActive(tune));
    audio().play("absent.mp3");
    EXPECT_THAT(MissingAssets::instance().names(), ElementsAre("absent.mp3"));
}

TEST_F(AudioTest, AMissingDeviceIsOneWarningOfOursAndNothingOnStandardError) {
    // ALSA fails on a device that it does not know as it fails on a machine with no sound card, and writes lines of
    // its own to standard error either way.
    ::setenv("AUDIODEV", "no-such-device", 1);
    std::vector<std::pair<LogLevel, std::string>> logged;
    // The sink refers to the local vector and must be removed before the test returns. The checks
    // below are therefore all of the EXPECT kind, which do not leave the function early.
    setLogSink([&](LogLevel level, std::string_view message) {
        if (level != LogLevel::Debug) logged.emplace_back(level, message);
    });
    const struct {
        const char* driver;
        bool opens;
        std::vector<std::pair<LogLevel, std::string>> log;
    } cases[] = {
        {"alsa", false, {{LogLevel::Warning, "no sound device; playing silent"}}},
        {"dummy", true, {}},
    };
    for (const auto& [driver, opens, log] : cases) {
        SCOPED_TRACE(driver);
        logged.clear();
        testing::internal::CaptureStderr();
        EXPECT_EQ(openDevice(driver), opens);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
        EXPECT_EQ(logged, log);
    }
    dir.write("tone.mp3", toneMp3());
    // Sounds play again once a device opens after an earlier failure.
    EXPECT_TRUE(audio().isActive(audio().play("tone.mp3")));
    setLogSink({});
}

TEST_F(AudioTest, ResumingAllLeavesASoundThatWasPausedOnItsOwn) {
    // The reference is taken before anything plays and shows later sounds in the order they were
    // started: 0 is the muted one, 1 the music.
    const auto& sounds = support::RecordingAudio::install().sounds();
    audio().pause(audio().play("muted.mp3", Playback::Loop));
    audio().play("music.mp3", Playback::Loop);

    audio().pauseAll();
    EXPECT_TRUE(sounds[1].paused);
    // Only what pauseAll() itself has paused may start again.
    audio().resumeAll();
    EXPECT_TRUE(sounds[0].paused);
    EXPECT_FALSE(sounds[1].paused);
}

}  // namespace
}  // namespace engine
