/*
 * Turns note names into frequencies and mixes rows of them into a clip. Play reads the whole row
 * through ReadNotes and Pitch before it mixes the first note, so a malformed name fails early.
 */
#include "sound/Notes.h"

#include <algorithm>
#include <cmath>

#include "common/Maker.h"
#include "common/Text.h"

namespace lumi::content {
namespace {

// A letter's index is its semitones above C: E is at 4 and F, with no gap between, at 5.
constexpr std::string_view kSemitones = "C D EF G A B";
constexpr double kMiddleC = 261.6256;
constexpr int kMiddleOctave = 4;

constexpr double kPanCentre = 2 * kMiddleC;
constexpr double kPanPerOctave = 0.2;
constexpr double kWidestPan = 0.4;

}  // namespace

double Pitch(std::string_view note) {
    const bool wellFormed = note.size() == 2 && note[0] >= 'A' && note[0] <= 'G' && note[1] >= '1' && note[1] <= '7';
    if (!wellFormed) Fail("\"{}\" is not a note", note);
    // A4 gives 0 + 9 / 12.0, so 261.6256 * 2^0.75, about 440 Hz.
    return kMiddleC * std::exp2(note[1] - '0' - kMiddleOctave + kSemitones.find(note[0]) / 12.0);
}

std::vector<double> ReadNotes(std::string_view notes) {
    std::vector<double> pitches;
    for (const std::string& note : Split(notes)) {
        pitches.push_back(note == "." ? kRest : Pitch(note));
    }
    return pitches;
}

void Play(Clip& clip, Instrument instrument, std::string_view notes, Phrasing phrasing) {
    for (const double hertz : ReadNotes(notes)) {
        if (hertz != kRest) {
            // Pan is 0 at C5, 0.2 at C6 and stays at 0.4 from C7 up.
            const double pan = std::clamp(kPanPerOctave * std::log2(hertz / kPanCentre), -kWidestPan, kWidestPan);
            Mix(clip, instrument(hertz), {phrasing.at, phrasing.gain, pan});
            // A rest takes up time but leaves the swell as it is.
            phrasing.gain *= phrasing.swell;
        }
        phrasing.at += phrasing.step;
    }
}

}  // namespace lumi::content
