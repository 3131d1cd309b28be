/*
 * Checks a written sound and turns it into a Score, with beats and steps made into seconds.
 * readScore settles tempo, loop, bar and scale first, since the tracks need them through Setting.
 * For a track, readVoice gathers the timbre, arrange lays out the phrase in steps, and perform
 * turns those steps into seconds; checkLength then judges the finished times. The synthesiser
 * relies on some of the ranges kept here, such as a filter frequency above zero.
 */
#include "pack/sounds/ScoreReader.h"

#include <fmt/core.h>

#include <algorithm>

#include "pack/sounds/Notation.h"
#include "pack/sounds/Signal.h"
#include "pack/source/Text.h"

namespace pack {
namespace {

constexpr double kLongestSound = 300;
constexpr double kLongestRing = 30;
// Attack and release are at least this long, so a note cannot start or stop with a jump.
constexpr double kShortestRamp = 0.001;
constexpr double kLowestHertz = 20, kHighestHertz = 20'000;
constexpr int kWidestInterval = 48;

/// Leaves `target` at its default if the value is not given.
void read(double& target, const Value& value, double least, double most) {
    if (value) target = value.numberIn(least, most);
}

double within(const Value& value, double least, double most, double otherwise) {
    return value ? value.numberIn(least, most) : otherwise;
}

// The gain has no range and may be negative, which turns the partial upside down.
Partial readPartial(const Value& partial) {
    const auto numbers = partial.items();
    if (numbers.size() != 2 && numbers.size() != 3) partial.fail("a partial is [ratio, gain] or [ratio, gain, decay]");
    return {numbers[0].numberIn(0.1, 64), numbers[1].number(),
            numbers.size() == 3 ? numbers[2].numberIn(0, kLongestRing) : 0};
}

Wobble readWobble(const Value& wobble, double deepest) {
    if (!wobble) return {};
    return {wobble["rate"].numberIn(0, 200), wobble["depth"].numberIn(0, deepest),
            within(wobble["onset"], 0, kLongestRing, 0)};
}

// The amount is called "from" for a bend and "depth" for phase modulation. A time of 0 holds the
// amount throughout, since fade then gives 1.
Transient readTransient(const Value& transient, std::string_view amountKey) {
    if (!transient) return {};
    return {transient[amountKey].numberIn(-kWidestInterval, kWidestInterval),
            transient["time"].numberIn(0, kLongestRing)};
}

FilterSweep readFilter(const Value& filter) {
    using Pass = FilterSweep::Pass;
    FilterSweep sweep{
        .pass = filter["pass"].choice<Pass>({{"low", Pass::Low}, {"high", Pass::High}, {"band", Pass::Band}})};
    sweep.fromHz = filter["hz"].numberIn(kLowestHertz, kHighestHertz);
    // Without a target the sweep stays at its starting frequency, which must therefore be read
    // first.
    sweep.toHz = within(filter["to"], kLowestHertz, kHighestHertz, sweep.fromHz);
    read(sweep.time, filter["time"], 0, kLongestRing);
    // Filter::tune divides by the resonance, so 0 must not get through.
    read(sweep.resonance, filter["resonance"], 0.1, 40);
    return sweep;
}

Voice readVoice(const Value& track) {
    Voice voice;
    if (const auto wave = track["wave"]) {
        voice.wave = wave.choice<Wave>({{"sine", Wave::Sine},
                                        {"triangle", Wave::Triangle},
                                        {"saw", Wave::Saw},
                                        {"square", Wave::Square},
                                        {"noise", Wave::Noise},
                                        {"string", Wave::String}});
    }
    for (const auto& partial : track["partials"].items()) voice.partials.push_back(readPartial(partial));
    read(voice.envelope.attack, track["attack"], kShortestRamp, kLongestRing);
    read(voice.envelope.decay, track["decay"], 0, kLongestRing);
    // Heard only with a decay above 0; otherwise the note stays at full.
    read(voice.envelope.sustain, track["sustain"], 0, 1);
    read(voice.envelope.release, track["release"], kShortestRamp, kLongestRing);
    voice.bend = readTransient(track["bend"], "from");
    voice.vibrato = readWobble(track["vibrato"], kWidestInterval);
    voice.tremolo = readWobble(track["tremolo"], 1);
    voice.modulation = readTransient(track["fm"], "depth");
    read(voice.modulationRatio, track["fm"]["ratio"], 0, 64);
    read(voice.chorus, track["chorus"], 0, 100);
    read(voice.breath, track["breath"], 0, 1);
    read(voice.brightness, track["brightness"], 0, 1);
    if (const auto filter = track["filter"]) voice.filter = readFilter(filter);
    return voice;
}

/// What the tracks of a sound have in common.
struct Setting {
    double beat;
    // 0 if the sound gives no bar, which turns the bar-line check off.
    double beatsPerBar;
    Scale scale;
    double loop;
};

/// The phrase once for each shift, and all that `repeat` times.
Phrase arrange(const Value& track, const Setting& setting, double beatsPerStep) {
    // A bar of 4 beats in steps of half a beat has 8 steps.
    const auto phrase = readPhrase(track["notes"], setting.beatsPerBar / beatsPerStep);
    const double transpose = within(track["transpose"], -kWidestInterval, kWidestInterval, 0);
    std::vector<int> shifts;
    for (const auto& shift : track["shift"].items())
        shifts.push_back(shift.integerIn(-kWidestInterval, kWidestInterval));
    // Without shifts the phrase is still played once, unmoved.
    if (shifts.empty()) shifts.push_back(0);

    Phrase whole;
    for (int left = track["repeat"] ? track["repeat"].integerIn(1, 1000) : 1; left > 0; --left) {
        for (const int degrees : shifts) {
            // The shift follows the scale; the transposition comes after it in semitones, so it
            // may leave the scale.
            const auto moved = [&](double pitch) { return setting.scale.shift(pitch, degrees) + transpose; };
            for (const auto& note : phrase.notes) {
                whole.notes.push_back(
                    {whole.length + note.start, note.length, moved(note.pitch), moved(note.endPitch), note.gain});
            }
            whole.length += phrase.length;
        }
    }
    return whole;
}

/// Turns steps into seconds, with the small liberties that a player takes.
std::vector<Note> perform(const Value& track, const Setting& setting) {
    constexpr double kLoosestTiming = 0.02, kLoosestGain = 0.3;
    const double beatsPerStep = within(track["step"], 0.001, 64, 1);
    const double step = beatsPerStep * setting.beat;
    const double start = within(track["start"], 0, 10'000, 0) * setting.beat;
    const double gate = within(track["gate"], 0.01, 16, 1);
    const double swing = within(track["swing"], 0, 0.5, 0);
    const double strum = within(track["strum"], 0, 1, 0);
    const double looseness = within(track["loose"], 0, 1, 0);

    auto notes = arrange(track, setting, beatsPerStep).notes;
    // Seeded by the number of notes, so every run takes the same liberties, but adding a note
    // changes them for the whole track.
    Noise chance(static_cast<std::uint32_t>(notes.size()));
    double chordStart = -1, strumDelay = 0;
    for (auto& note : notes) {
        // The notes of a chord share exactly the same start, still in steps here, so plain
        // equality finds them. With a strum of 0.02, three notes are delayed by 0, 0.02 and 0.04
        // seconds.
        strumDelay = note.start == chordStart ? strumDelay + strum : 0;
        chordStart = note.start;
        // Only odd whole steps swing: 1 and 3, but not 1.5. This needs the start in steps, before
        // it becomes seconds below.
        const double lateness = std::fmod(note.start, 2) == 1 ? swing : 0;
        // Looseness can only delay a note, so none starts before 0.
        note.start =
            start + (note.start + lateness) * step + strumDelay + looseness * kLoosestTiming * std::abs(chance.next());
        note.length *= step * gate;
        note.gain *= 1 + looseness * kLoosestGain * chance.next();
    }
    return notes;
}

void checkLength(const Track& track, const Value& source, const Setting& setting) {
    if (track.notes.empty()) source.fail("this track has no notes");
    for (const auto& note : track.notes) {
        if (note.start + note.length > kLongestSound)
            source.fail(fmt::format("a sound may last {} seconds", kLongestSound));
        // A note may ring on past the loop's end but must start before it. These are the performed
        // times, so swing and strum count too.
        if (setting.loop > 0 && note.start >= setting.loop) {
            source.fail(fmt::format("a note at beat {} lies beyond the loop", formatNumber(note.start / setting.beat)));
        }
    }
}

Track readTrack(const Value& source, const Setting& setting) {
    Track track{.voice = readVoice(source), .notes = perform(source, setting)};
    read(track.gain, source["gain"], 0, 16);
    read(track.pan, source["pan"], -1, 1);
    read(track.reverb, source["reverb"], 0, 4);
    if (const auto echo = source["echo"]) {
        track.echo = {echo["beats"].numberIn(0.01, 8) * setting.beat, echo["feedback"].numberIn(0, 0.8)};
    }
    checkLength(track, source, setting);
    return track;
}

}  // namespace

Score readScore(const Value& sound) {
    constexpr double kMinute = 60, kShortestLoop = 0.1;
    // Without a tempo a beat lasts one second, so beats can then be read as seconds.
    const double beat = kMinute / within(sound["tempo"], 20, 1000, kMinute);
    // Written in beats but limited in seconds, so the limits are turned into beats. At tempo 120 a
    // beat is 0.5 seconds: 0.2 to 600 beats are allowed, and 16 beats give 8 seconds.
    Score score{.loop = within(sound["loop"], kShortestLoop / beat, kLongestSound / beat, 0) * beat};
    read(score.room, sound["room"], 0.1, 10);
    read(score.level, sound["level"], -40, 12);

    const Setting setting{beat, within(sound["bar"], 1, 64, 0), Scale(sound["scale"]), score.loop};
    // A sound of one track may be written as that track.
    for (const auto& track : sound["tracks"] ? sound["tracks"].items() : std::vector{sound}) {
        score.tracks.push_back(readTrack(track, setting));
    }
    return score;
}

}  // namespace pack
