#pragma once

#include <string_view>
#include <vector>

#include "sound/Clip.h"

namespace lumi::content {

/// Plays one note of the given frequency.
using Instrument = Signal (*)(double hertz);

/// Stands for a rest in the result of ReadNotes.
inline constexpr double kRest = 0;

/// The frequency of a note such as "A4". All sound is in C major, so that an effect never clashes with the music;
/// sharps and flats cannot be written.
double Pitch(std::string_view note);

/// The frequencies of notes set apart by spaces, in which "." is a rest: "C5 . E5 G5".
std::vector<double> ReadNotes(std::string_view notes);

/// How a row of notes is played: one every `step` seconds, each `swell` times as strong as the one before it.
struct Phrasing {
    double at = 0;
    double step = 0;
    double gain = 1;
    double swell = 1;
};

/// Plays the notes into the clip, the low ones to the left and the high ones to the right, as on a keyboard.
void Play(Clip& clip, Instrument instrument, std::string_view notes, Phrasing phrasing = {});

}  // namespace lumi::content
