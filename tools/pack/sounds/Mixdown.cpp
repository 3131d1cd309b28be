/*
 * Renders a score to a stereo sound at an even loudness. Each track is played in mono, given its
 * echo and then panned into the mix, while its share of reverb is gathered for one room that all
 * tracks use. A loop has its tail folded back to its start before the level is set; other sounds
 * lose their silent end afterwards.
 */
#include "pack/sounds/Mixdown.h"

#include <algorithm>
#include <map>
#include <tuple>

#include "pack/sounds/Reverb.h"
#include "pack/sounds/Synth.h"

namespace pack {
namespace {

// In decibels below full scale. Loudness is that of the loudest stretch, which is how an ear compares short sounds.
constexpr double kUsualLoudness = -12;
constexpr double kHighestPeak = -1.5;
constexpr double kInaudible = -60;
// This one is a length of time, not a level.
constexpr double kLoudnessWindow = 0.1;

// Lengthens the target with silence where needed and never shortens it, so sounds can be added in
// any order.
void addAt(Samples& target, const Samples& source, std::size_t offset, double gain) {
    target.resize(std::max(target.size(), offset + source.size()));
    const auto factor = static_cast<float>(gain);
    std::transform(source.begin(), source.end(), target.data() + offset, target.data() + offset,
                   [factor](float added, float there) { return there + factor * added; });
}

Samples playTrack(const Track& track) {
    // A tune has few different notes, so each is synthesised once.
    std::map<std::tuple<double, double, std::size_t>, Samples> played;
    Samples samples;
    for (const auto& note : track.notes) {
        // The start and the gain aren't in the key, because they are applied only when the sound
        // is mixed in.
        auto& sound = played[{note.pitch, note.endPitch, samplesIn(note.length)}];
        if (sound.empty()) sound = playNote(track.voice, note);
        addAt(samples, sound, samplesIn(note.start), note.gain * track.gain);
    }
    return samples;
}

void addEcho(Samples& samples, const Echo& echo) {
    const auto delay = samplesIn(echo.delay);
    if (delay == 0 || echo.feedback <= 0) return;
    // The number of repeats until the echo is inaudible: for a feedback of 0.5, log(0.001) /
    // log(0.5) is 9.97, so 10. This counts on a feedback below 1.
    const auto repeats = static_cast<std::size_t>(std::ceil(std::log(gainOf(kInaudible)) / std::log(echo.feedback)));
    samples.resize(samples.size() + repeats * delay);
    // Reads samples that already hold echoes, so one pass gives the whole row: 1, 0.5, 0.25 and so
    // on.
    for (std::size_t i = delay; i < samples.size(); ++i)
        samples[i] += static_cast<float>(echo.feedback) * samples[i - delay];
}

Stereo playTracks(const Score& score) {
    Stereo mix;
    Samples intoRoom;
    for (const auto& track : score.tracks) {
        auto samples = playTrack(track);
        addEcho(samples, track.echo);
        // Maps a pan of -1 to 1 onto 0 to 90 degrees, which keeps the power even: in the centre
        // both sides get 0.71.
        const double angle = (track.pan + 1) * std::numbers::pi / 4;
        addAt(mix.left, samples, 0, std::cos(angle));
        addAt(mix.right, samples, 0, std::sin(angle));
        if (track.reverb > 0) addAt(intoRoom, samples, 0, track.reverb);
    }
    if (!intoRoom.empty()) addReverb(mix, intoRoom, score.room);
    return mix;
}

void wrapAround(Samples& samples, std::size_t length) {
    // A tail may be longer than the loop: with a length of 100, sample 250 is added to sample 50.
    for (std::size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
    samples.resize(length);
}

float peakAt(const Stereo& mix, std::size_t i) {
    return std::max(std::abs(mix.left[i]), std::abs(mix.right[i]));
}

void normalise(Stereo& mix, double level) {
    const auto window = samplesIn(kLoudnessWindow);
    const auto power = [&mix](std::size_t i) {
        return (mix.left[i] * mix.left[i] + mix.right[i] * mix.right[i]) / 2.0;
    };
    double peak = 0, energy = 0, mostEnergy = 0;
    for (std::size_t i = 0; i < mix.size(); ++i) {
        // Keeps a running sum over the last window by adding the newest sample and dropping the
        // one that falls out.
        energy += power(i) - (i >= window ? power(i - window) : 0);
        mostEnergy = std::max(mostEnergy, energy);
        peak = std::max<double>(peak, peakAt(mix, i));
    }
    // Silence has no level to raise, and the divisions below would be by zero.
    if (mostEnergy <= 0) return;

    const double loudness = std::sqrt(mostEnergy / static_cast<double>(window));
    // The smaller gain wins, so a sound with sharp peaks stays quieter than the target rather than
    // pass the highest peak. Both sides get the same gain, which keeps the panning.
    const auto gain =
        static_cast<float>(std::min(gainOf(kUsualLoudness + level) / loudness, gainOf(kHighestPeak) / peak));
    for (float& sample : mix.left) sample *= gain;
    for (float& sample : mix.right) sample *= gain;
}

void trimSilence(Stereo& mix) {
    const double faintest = gainOf(kInaudible);
    auto length = mix.size();
    while (length > samplesIn(kLoudnessWindow) && peakAt(mix, length - 1) < faintest) --length;
    // The sound is never shorter than one window; a shorter mix is filled up with silence.
    mix.resize(std::max(length, samplesIn(kLoudnessWindow)));
}

}  // namespace

Stereo mixDown(const Score& score) {
    auto mix = playTracks(score);
    if (score.loop > 0) {
        wrapAround(mix.left, samplesIn(score.loop));
        wrapAround(mix.right, samplesIn(score.loop));
    }
    normalise(mix, score.level);
    // Measured after normalise, so that inaudible refers to the final level. A loop keeps its
    // exact length.
    if (score.loop == 0) trimSilence(mix);
    return mix;
}

}  // namespace pack
