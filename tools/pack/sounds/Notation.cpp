/*
 * Turns written notes into a Phrase timed in steps, and moves pitches along a scale. PhraseReader
 * walks a text, or nested lists of texts, word by word. Its running length and its last chord
 * carry over from one text of a list to the next, so a hold or a bar line may refer back to an
 * earlier text. Phrases and scales read note names through the same takeNoteName.
 */
#include "pack/sounds/Notation.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "pack/source/Text.h"

namespace pack {
namespace {

constexpr int kOctave = 12;
constexpr double kUnpitched = 60;
constexpr double kAccentGain = 1.4;
constexpr double kGhostGain = 0.5;

/// Removes a letter and its sharp or flat from the front of `text`, and gives the semitones above C.
std::optional<int> takeNoteName(std::string_view& text) {
    // The index in this string is the semitone: C is at 0, E at 4, F at 5 and B at 11, with blanks
    // for the black keys.
    constexpr std::string_view kKeyboard = "C D EF G A B";
    if (text.empty() || kKeyboard.find(text.front()) == kKeyboard.npos) return std::nullopt;
    const auto natural = static_cast<int>(kKeyboard.find(text.front()));
    text.remove_prefix(1);
    const int accidental = text.starts_with('#') ? 1 : text.starts_with('b') ? -1 : 0;
    if (accidental != 0) text.remove_prefix(1);
    return natural + accidental;
}

double readPitch(std::string_view text, const Value& source) {
    if (text == "x") return kUnpitched;
    auto rest = text;
    const auto semitone = takeNoteName(rest);
    if (!semitone || rest.size() != 1 || rest.front() < '0' || rest.front() > '9') {
        source.fail("expected a note such as F#4, found " + inQuotes(text));
    }
    // C4 is (4 + 1) * 12 = 60 and F#4 is 66. Cb4 gives 59 and B#4 gives 72, across the octave's
    // edge.
    return (rest.front() - '0' + 1) * kOctave + *semitone;
}

class PhraseReader {
public:
    explicit PhraseReader(double stepsPerBar) : stepsPerBar_(stepsPerBar) {}

    void read(const Value& source) {
        if (source.isList()) {
            for (const auto& part : source.items()) read(part);
        } else {
            for (const auto& word : words(source.text())) word == "|" ? checkBar(source) : readStep(word, source);
        }
    }

    const Phrase& phrase() const { return phrase_; }

private:
    void checkBar(const Value& source) const {
        constexpr double kCloseEnough = 0.01;
        // The remainder is the signed distance to the nearest bar end, so a sum of fractional
        // lengths may miss slightly on either side.
        if (stepsPerBar_ == 0 || std::abs(std::remainder(phrase_.length, stepsPerBar_)) < kCloseEnough) return;
        source.fail(fmt::format("a bar line falls after {} steps, and a bar has {}", formatNumber(phrase_.length),
                                formatNumber(stepsPerBar_)));
    }

    void readStep(std::string_view word, const Value& source) {
        double gain = 1;
        // Marks come off the end first, so they must follow the length, as in C4:2!. They
        // multiply: two accents give 1.96.
        for (; word.ends_with('!') || word.ends_with('~'); word.remove_suffix(1)) {
            gain *= word.back() == '!' ? kAccentGain : kGhostGain;
        }
        double length = 1;
        if (const auto colon = word.find(':'); colon != word.npos) {
            length = parseNumber(word.substr(colon + 1)).value_or(0);
            if (length <= 0) source.fail("expected a length after the colon of " + inQuotes(word));
            word = word.substr(0, colon);
        }

        if (word == "-") {
            // After a rest no notes lie from firstSounding_ on, so a hold then only lets time
            // pass.
            for (auto i = firstSounding_; i < phrase_.notes.size(); ++i) phrase_.notes[i].length += length;
        } else {
            firstSounding_ = phrase_.notes.size();
            if (word != ".") addChord(word, length, gain, source);
        }
        phrase_.length += length;
    }

    void addChord(std::string_view chord, double length, double gain, const Value& source) {
        for (const auto& note : words(chord, "+")) {
            const auto arrow = note.find('>');
            const double pitch = readPitch(note.substr(0, arrow), source);
            const double endPitch = arrow == note.npos ? pitch : readPitch(note.substr(arrow + 1), source);
            phrase_.notes.push_back({phrase_.length, length, pitch, endPitch, gain});
        }
    }

    double stepsPerBar_;
    Phrase phrase_;
    /// The notes from here on are the ones that "-" holds.
    std::size_t firstSounding_ = 0;
};

int floorDivide(double value, std::ptrdiff_t divisor) {
    return static_cast<int>(std::floor(value / static_cast<double>(divisor)));
}

}  // namespace

Phrase readPhrase(const Value& notes, double stepsPerBar) {
    PhraseReader reader(stepsPerBar);
    reader.read(notes);
    return reader.phrase();
}

Scale::Scale(const Value& names) {
    for (const auto& name : words(names.text("C D E F G A B"))) {
        std::string_view rest = name;
        const auto semitone = takeNoteName(rest);
        if (!semitone || !rest.empty()) names.fail("expected a note name such as F#, found " + inQuotes(name));
        // Cb comes out as -1 and B# as 12; both are brought back into 0 to 11.
        semitones_.push_back((*semitone + kOctave) % kOctave);
    }
    if (semitones_.empty()) names.fail("a scale needs notes");
    std::ranges::sort(semitones_);
}

double Scale::shift(double pitch, int degrees) const {
    const auto size = std::ssize(semitones_);
    const auto pitchOf = [&](std::ptrdiff_t degree) {
        const int octave = floorDivide(static_cast<double>(degree), size);
        return octave * kOctave + semitones_[static_cast<std::size_t>(degree - octave * size)];
    };
    // Starts at the first degree of the next octave, which lies above the pitch, and walks down to
    // the first one that does not. In C major, 61 lands on the degree of 60; two degrees up is 64,
    // so the result is 61 + 64 - 60 = 65.
    auto degree = (floorDivide(pitch, kOctave) + 1) * size;
    while (pitchOf(degree) > pitch) --degree;
    return pitch + pitchOf(degree + degrees) - pitchOf(degree);
}

}  // namespace pack
