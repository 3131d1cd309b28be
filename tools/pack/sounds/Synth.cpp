/*
 * Renders one note of a voice into a mono buffer. playNote adds a source to silence, be it
 * oscillators, a plucked string or noise, then adds breath, and shapes the sum with the filter and
 * last with the envelope. The oscillators share one phase curve from phasesOf, so partials and
 * chorus copies follow the same slide, bend and vibrato. Loudness, too, is worked out once per
 * kControlStep, but is interpolated in between.
 */
#include "pack/sounds/Synth.h"

#include <algorithm>
#include <numeric>
#include <utility>

namespace pack {
namespace {

/// Pitch and filter change once in this many samples.
constexpr std::size_t kControlStep = 16;
// Below half the sample rate, which is 22050; a partial is left out while it lies above this.
constexpr double kHighestHertz = 18'000;

double secondsAt(std::size_t sample) {
    return static_cast<double>(sample) / kSampleRate;
}

double hertzOf(double pitch) {
    constexpr double kConcertA = 69, kConcertHertz = 440;
    return kConcertHertz * std::exp2((pitch - kConcertA) / 12);
}

/// From 0 to 1 without a corner at either end.
double ramp(double elapsed, double time) {
    return elapsed >= time ? 1 : (1 - std::cos(std::numbers::pi * elapsed / time)) / 2;
}

double swing(const Wobble& wobble, double time) {
    return wobble.depth * ramp(time, wobble.onset) * std::sin(kTurn * wobble.rate * time);
}

double pitchAt(const Voice& voice, const Note& note, double time) {
    const double slide = std::lerp(note.pitch, note.endPitch, std::min(time / note.length, 1.0));
    return slide + voice.bend.amount * fade(time, voice.bend.time) + swing(voice.vibrato, time);
}

/// The phase, in turns, that the note has reached at each sample, and after the last.
std::vector<double> phasesOf(const Voice& voice, const Note& note, std::size_t length) {
    std::vector<double> phases(length + 1);
    double step = 0;
    for (std::size_t i = 0; i < length; ++i) {
        if (i % kControlStep == 0) step = hertzOf(pitchAt(voice, note, secondsAt(i))) / kSampleRate;
        // Adding up steps keeps the wave unbroken while the pitch moves. The extra entry at the
        // end gives the last sample a step as well.
        phases[i + 1] = phases[i] + step;
    }
    return phases;
}

/// A saw with its jump rounded off over two samples (PolyBLEP), so that it does not alias.
double saw(double phase, double step) {
    const double at = phase - std::floor(phase);
    // The step is the part of a turn made in one sample. At the jump, a phase of 0 gives -1 + 1 =
    // 0, and one just under 1 gives 1 - 1 = 0, so the two sides meet.
    if (at < step) return 2 * at - 1 + std::pow(1 - at / step, 2);
    if (at > 1 - step) return 2 * at - 1 - std::pow(1 - (1 - at) / step, 2);
    return 2 * at - 1;
}

double waveAt(Wave wave, double phase, double step) {
    switch (wave) {
        case Wave::Triangle: return 1 - 4 * std::abs(phase - 0.25 - std::floor(phase + 0.25));
        case Wave::Saw: return saw(phase, step);
        // Two saws half a turn apart cancel each other's slopes and leave two rounded jumps.
        case Wave::Square: return saw(phase, step) - saw(phase + 0.5, step);
        default: return std::sin(kTurn * phase);
    }
}

void addOscillator(Samples& out, const Voice& voice, const std::vector<double>& phases, const Partial& partial) {
    const Wave wave = voice.partials.empty() ? voice.wave : Wave::Sine;
    // Multiplying by the fade of a single sample over and over draws the same curve as fade,
    // without a power for each sample.
    const double gainStep = fade(secondsAt(1), partial.decay);
    const double depthStep = fade(secondsAt(1), voice.modulation.time);
    // After twice its decay a partial is down by 120 dB, so the rest is skipped.
    const auto length = partial.decay > 0 ? std::min(out.size(), samplesIn(2 * partial.decay)) : out.size();
    double gain = partial.gain;
    double depth = voice.modulation.amount / kTurn;
    for (std::size_t i = 0; i < length; ++i, gain *= gainStep, depth *= depthStep) {
        const double step = (phases[i + 1] - phases[i]) * partial.ratio;
        // The loop header still steps gain and depth, so they go on fading while the partial is
        // silent.
        if (step * kSampleRate > kHighestHertz) continue;
        double phase = phases[i] * partial.ratio;
        if (depth != 0) phase += depth * std::sin(kTurn * phase * voice.modulationRatio);
        out[i] += static_cast<float>(gain * waveAt(wave, phase, step));
    }
}

void addOscillators(Samples& out, const Voice& voice, const Note& note) {
    constexpr double kCentsPerOctave = 1200;
    constexpr double kChorusGain = 0.6;
    const auto phases = phasesOf(voice, note, out.size());
    for (const auto& partial : voice.partials.empty() ? std::vector<Partial>(1) : voice.partials) {
        addOscillator(out, voice, phases, partial);
        if (voice.chorus == 0) continue;
        // Uneven, or the three would cancel in a regular beat.
        for (const double cents : {voice.chorus, -voice.chorus * std::numbers::inv_sqrt3}) {
            // A chorus of 10 gives copies at +10 and about -5.8 cents.
            const double ratio = partial.ratio * std::exp2(cents / kCentsPerOctave);
            addOscillator(out, voice, phases, {ratio, partial.gain * kChorusGain, partial.decay});
        }
    }
}

/// The shape of a string at the moment it is let go: noise, the smoother the softer the pluck.
Samples pluck(std::size_t length, double brightness) {
    constexpr double kSoftestHarmonic = 1.5, kHardestHarmonic = 24;
    Filter smoothing;
    // The cutoff is a multiple of the string's own frequency, so a pluck is equally soft at every
    // pitch. A brightness of 0.4 gives 1.5 + 22.5 * 0.16 = 5.1 times that frequency.
    smoothing.tune(std::lerp(kSoftestHarmonic, kHardestHarmonic, brightness * brightness) * kSampleRate /
                       static_cast<double>(length),
                   0.5);

    // A triangle that peaks near the bridge gives every pitch the same body; the noise gives it grain.
    constexpr double kPluckPoint = 0.18, kGrain = 0.5;
    Samples shape(length);
    // Twice round, so that the filter has settled and the end meets the start.
    for (int round = 0; round < 2; ++round) {
        // Made anew in each round, so that both rounds filter the same noise.
        Noise noise;
        for (std::size_t i = 0; i < length; ++i) {
            const double along = static_cast<double>(i) / static_cast<double>(length);
            const double height = along < kPluckPoint ? along / kPluckPoint : (1 - along) / (1 - kPluckPoint);
            shape[i] = static_cast<float>(smoothing.next(2 * height + kGrain * noise.next()).low);
        }
    }
    // The string's loop passes a constant offset on undiminished, so one left in here would never
    // die away.
    const float mean = std::accumulate(shape.begin(), shape.end(), 0.0f) / static_cast<float>(length);
    for (float& sample : shape) sample -= mean;
    return shape;
}

/// Karplus and Strong's string: a delay of one period that loses its highs on every round.
void addString(Samples& out, const Voice& voice, const Note& note) {
    constexpr double kShortestPeriod = 4;
    // The averaging delays by half a sample, and an all-pass makes up the fraction that keeps the string in tune.
    const double delay = std::max(kSampleRate / hertzOf(note.pitch), kShortestPeriod) - 0.5;
    // Leaves the all-pass a fraction between 0.5 and 1.5. At pitch 69 the period is 100.23
    // samples, so the delay is 99.73, whole is 99, the fraction 0.73 and the tuning 0.16.
    const auto whole = static_cast<std::size_t>(delay - 0.5);
    const double fraction = delay - static_cast<double>(whole);
    const double tuning = (1 - fraction) / (1 + fraction);

    DelayLine string(whole);
    for (const float sample : pluck(whole, voice.brightness)) string.push(sample);
    double previous = 0, previousAverage = 0, tuned = 0;
    for (float& sample : out) {
        // Must be read before the push below, which overwrites it.
        const double current = string.oldest();
        const double average = (current + previous) / 2;
        tuned = tuning * (average - tuned) + previousAverage;
        string.push(static_cast<float>(tuned));
        previous = current;
        previousAverage = average;
        sample += static_cast<float>(current);
    }
}

void addNoise(Samples& out, const Note& note) {
    // The pitch only picks the noise sequence; it gives the noise no tone.
    Noise noise(static_cast<std::uint32_t>(note.pitch));
    for (float& sample : out) sample += static_cast<float>(noise.next());
}

void addBreath(Samples& out, const Voice& voice, const Note& note) {
    constexpr double kResonance = 2, kMakeUp = 4;
    Noise noise;
    Filter mouth;
    // The band sits an octave above the pitch on which the note starts, and does not follow a
    // slide.
    mouth.tune(2 * hertzOf(note.pitch), kResonance);
    for (float& sample : out) sample += static_cast<float>(kMakeUp * voice.breath * mouth.next(noise.next()).band);
}

void applyFilter(Samples& samples, const FilterSweep& sweep, const Note& note) {
    using Pass = FilterSweep::Pass;
    const double time = sweep.time > 0 ? sweep.time : note.length;
    Filter filter;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        if (i % kControlStep == 0) {
            const double progress = std::min(secondsAt(i) / time, 1.0);
            // Equal times cover equal intervals: halfway from 200 to 3200 Hz is 800 Hz. Once the
            // time is over, the target is held.
            filter.tune(sweep.fromHz * std::pow(sweep.toHz / sweep.fromHz, progress), sweep.resonance);
        }
        const auto [low, band, high] = filter.next(samples[i]);
        samples[i] = static_cast<float>(sweep.pass == Pass::Low ? low : sweep.pass == Pass::High ? high : band);
    }
}

double loudnessAt(const Voice& voice, const Note& note, double time) {
    const auto& [attack, decay, sustain, release] = voice.envelope;
    // Full until the attack is over, then down towards sustain; with a decay of 0, fade gives 1
    // and the note stays full.
    const double held = std::lerp(sustain, 1.0, fade(std::max(time - attack, 0.0), decay));
    const double released = 1 - ramp(std::max(time - note.length, 0.0), release);
    return ramp(time, attack) * held * released * released * (1 + swing(voice.tremolo, time));
}

void applyEnvelope(Samples& samples, const Voice& voice, const Note& note) {
    double from = 0, to = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // Each block runs from the previous block's target to the loudness at its own end, so
        // there are no steps between blocks; the first starts from 0.
        if (i % kControlStep == 0) from = std::exchange(to, loudnessAt(voice, note, secondsAt(i + kControlStep)));
        samples[i] *= static_cast<float>(from + (to - from) * static_cast<double>(i % kControlStep) / kControlStep);
    }
}

}  // namespace

Samples playNote(const Voice& voice, const Note& note) {
    Samples samples(samplesIn(note.length + voice.envelope.release));
    // Noise and strings take no partials, chorus, slide, bend, vibrato or phase modulation.
    switch (voice.wave) {
        case Wave::Noise: addNoise(samples, note); break;
        case Wave::String: addString(samples, voice, note); break;
        default: addOscillators(samples, voice, note);
    }
    if (voice.breath > 0) addBreath(samples, voice, note);
    if (voice.filter) applyFilter(samples, *voice.filter, note);
    // Comes last, so that whatever the filter still rings with also fades to nothing.
    applyEnvelope(samples, voice, note);
    return samples;
}

}  // namespace pack
