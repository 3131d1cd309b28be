#pragma once

#include <optional>
#include <vector>

/// A sound as the synthesiser takes it. Times are in seconds, and pitches in semitones with middle C at 60.
namespace pack {

enum class Wave { Sine, Triangle, Saw, Square, Noise, String };

/// One sine of a voice that is built from several, such as a bell.
struct Partial {
    double ratio = 1;
    double gain = 1;
    /// The time it takes to die away; 0 if it lasts as long as the note.
    double decay = 0;
};

struct Envelope {
    double attack = 0.004;
    /// The time it takes to settle from full to `sustain`; 0 to stay at full.
    double decay = 0;
    double sustain = 0;
    double release = 0.05;
};

struct Wobble {
    double rate = 0;
    double depth = 0;
    /// The time it takes to reach its full depth.
    double onset = 0;
};

/// Something that starts at `amount` and dies away over `time`.
struct Transient {
    double amount = 0;
    double time = 0.1;
};

struct FilterSweep {
    enum class Pass { Low, High, Band };

    Pass pass = Pass::Low;
    double fromHz = 0, toHz = 0;
    /// 0 for the length of the note.
    double time = 0;
    double resonance = 0.7;
};

/// How one note sounds.
struct Voice {
    Wave wave = Wave::Sine;
    /// If there are any, they take the place of the wave.
    std::vector<Partial> partials;
    Envelope envelope;
    /// In semitones.
    Transient bend;
    Wobble vibrato;
    Wobble tremolo;
    /// A sine at `modulationRatio` times the pitch shakes the phase, by this many radians.
    Transient modulation;
    double modulationRatio = 1;
    /// Adds two more copies, this many cents above and below.
    double chorus = 0;
    /// Noise around the pitch, as from a flute.
    double breath = 0;
    /// For a string: from 0, a soft thumb, to 1, a hard pick.
    double brightness = 0.4;
    std::optional<FilterSweep> filter;
};

struct Note {
    double start = 0;
    double length = 0;
    double pitch = 0;
    /// Where the pitch has slid to by the end.
    double endPitch = 0;
    double gain = 1;
};

struct Echo {
    double delay = 0;
    double feedback = 0;
};

struct Track {
    Voice voice;
    std::vector<Note> notes;
    double gain = 1;
    /// From -1, left, to 1.
    double pan = 0;
    Echo echo;
    /// How much of it goes into the room.
    double reverb = 0;
};

struct Score {
    std::vector<Track> tracks;
    /// The time the reverberation takes to die away.
    double room = 1.2;
    /// In decibels above the usual loudness.
    double level = 0;
    /// If not 0, the sound is this long, and what rings on past the end is heard at the start.
    double loop = 0;
};

}  // namespace pack
