#include "sound/Music.h"

#include "common/Random.h"
#include "sound/Instruments.h"
#include "sound/Notes.h"

namespace lumi::content {
namespace {

constexpr double kBeatsPerMinute = 66;
constexpr double kEighth = 30 / kBeatsPerMinute;
constexpr double kBar = 8 * kEighth;

constexpr double kMelodyGain = 0.85;
constexpr double kBassGain = 0.3;
constexpr double kHarpGain = 0.3;
constexpr double kPadGain = 0.085;
constexpr double kBellGain = 0.13;

// No hand plays two notes alike: each comes up to this late, and up to this much softer.
constexpr double kLateness = 0.018;
constexpr double kSoftening = 0.25;

/// A harmony: its bass note, the notes that the strings hold, and the harp's figure in eighths.
struct Chord {
    std::string_view bass;
    std::string_view held;
    std::string_view figure;
};

constexpr Chord kC = {"C3", "G3 E4 G4", ". G3 D4 E4 G4 . E4 ."};
constexpr Chord kDm = {"D3", "A3 F4 A4", ". A3 C4 F4 A4 . F4 ."};
constexpr Chord kEm = {"E3", "G3 D4 G4", ". B3 D4 E4 G4 . D4 ."};
constexpr Chord kF = {"F2", "A3 C4 G4", ". F3 C4 G4 A4 . C4 ."};
constexpr Chord kG = {"G2", "G3 D4 A4", ". G3 D4 G4 A4 . D4 ."};
constexpr Chord kAm = {"A2", "A3 E4 G4", ". A3 C4 E4 G4 . E4 ."};

/// Melody and bells are written in eighths.
struct Bar {
    Chord chord;
    std::string_view melody;
    std::string_view bells = ".";
};

constexpr Bar kScore[] = {
    // The tune.
    {kC, "E5 . . G5 D5 . C5 ."},
    {kAm, "E5 . . . . . A4 C5"},
    {kF, "D5 . . C5 A4 . C5 ."},
    {kG, "D5 . . . . . . .", ". . . . G5 A5 D6 ."},
    {kC, "E5 . . G5 A5 . G5 ."},
    {kEm, "E5 . . . . . D5 E5"},
    {kF, "C5 . . A4 C5 . D5 ."},
    {kG, "D5 . . . . . . .", ". . . . D6 . G5 ."},
    // Its answer, higher up.
    {kF, "A5 . . . G5 . A5 C6"},
    {kC, "G5 . . . E5 . . .", ". . . . . . E6 D6"},
    {kDm, "F5 . . E5 D5 . C5 D5"},
    {kAm, "E5 . . . . . . G5", ". . . C6 A5 . . ."},
    {kF, "A5 . . . C6 . A5 ."},
    {kEm, "G5 . . . E5 . D5 ."},
    {kDm, "D5 . . E5 C5 . A4 ."},
    {kG, "D5 . . . . . . .", ". . . . A5 D6 G6 ."},
    // A rest for the ear: the bells lead.
    {kAm, "C5 . . . . . . .", ". . . . E6 . C6 ."},
    {kF, ".", "A5 . . . . . C6 ."},
    {kC, "G4 . . . . . . .", ". . . . G5 . E6 ."},
    {kG, ". . . . . . C5 D5", "D6 . . . . . . ."},
    // The way home, which ends on the chord that leads into the first bar.
    {kAm, "E5 . . G5 D5 . C5 ."},
    {kF, "A4 . . . C5 . D5 ."},
    {kC, "C5 . . . . . . .", ". . . G5 C6 . E6 ."},
    {kG, ". . . . G4 . D5 ."},
};

/// Plays a line of eighths with the small unevenness of a player.
void Perform(Clip& clip, Instrument instrument, std::string_view line, Placement placement, Random& random) {
    for (const double hertz : ReadNotes(line)) {
        if (hertz != kRest) {
            const double at = placement.at + kLateness * random.Unit();
            const double gain = placement.gain * (1 - kSoftening * random.Unit());
            Mix(clip, instrument(hertz), {at, gain, placement.pan});
        }
        placement.at += kEighth;
    }
}

}  // namespace

Sound ComposeMusic() {
    Random random("music");
    Clip clip;
    double at = 0;
    for (const Bar& bar : kScore) {
        Perform(clip, FeltPiano, bar.melody, {at, kMelodyGain, 0.1}, random);
        Perform(clip, FeltPiano, bar.chord.bass, {at, kBassGain, 0}, random);
        Perform(clip, Harp, bar.chord.figure, {at, kHarpGain, -0.35}, random);
        Perform(clip, Celesta, bar.bells, {at, kBellGain, 0.45}, random);
        Play(clip, [](double hertz) { return Pad(hertz, kBar); }, bar.chord.held, {.at = at, .gain = kPadGain});
        at += kBar;
    }
    return {"home_bg_music", Role::Music, at, std::move(clip)};
}

}  // namespace lumi::content
