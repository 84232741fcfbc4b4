/*
 * Writes the sound effects as chains of layered notes and noises, in groups that ComposeEffects
 * runs over one shared list. Add appends an empty sound and hands back a Layers bound to its clip,
 * and each chained call mixes in another voice at its own start time. Master scales a finished
 * clip to the loudness of its role, so the gains here only balance the layers of one sound against
 * each other. It also cuts the clip to the length given to Add, however long the layers ring.
 */
#include "sound/Effects.h"

#include <fmt/format.h>

#include "sound/Instruments.h"
#include "sound/Notes.h"

namespace lumi::content {
namespace {

/// One note for each count of letters from 0 to 7. The scale is pentatonic, so a quick swipe rings as a chord.
constexpr std::string_view kLetterScale = "A4 C5 D5 E5 G5 A5 C6 D6";

/// An effect being written down, layer by layer.
class Layers {
public:
    explicit Layers(Clip& clip) : m_Clip(clip) {}

    Layers& Notes(Instrument instrument, std::string_view notes, Phrasing phrasing = {}) {
        Play(m_Clip, instrument, notes, phrasing);
        return *this;
    }

    Layers& Voice(const Signal& voice, Placement placement = {}) {
        Mix(m_Clip, voice, placement);
        return *this;
    }

    /// A faint scatter of high bells.
    Layers& Sparkle(double at, double gain) {
        // The six bells start 0.065 s apart, so the last one enters 0.325 s after `at`. Leave room
        // for that before the sound's end.
        return Notes(Celesta, "G6 C7 A6 E7 D7 G7", {.at = at, .step = 0.065, .gain = gain, .swell = 0.8});
    }

private:
    // Refers to the clip inside the list's element, so layers land directly in the stored sound
    // and nothing has to be handed back at the end of a chain.
    Clip& m_Clip;
};

/// Adds a silent effect to the list. The result is good until the next one is added.
Layers Add(std::vector<Sound>& sounds, std::string name, Role role, double seconds) {
    // The clip starts empty and grows as voices are mixed in. Growing the list may move its sounds
    // and leave an older Layers pointing at freed memory, so finish one chain before starting the
    // next.
    return Layers(sounds.emplace_back(Sound{std::move(name), role, seconds}).clip);
}

// Gives Pad the one-argument form of the other instruments by fixing its swell. With the fall
// after it, a note lasts 0.9 * 1.4 = 1.26 s.
Signal Strings(double hertz) {
    return Pad(hertz, 0.9);
}

void AddInterface(std::vector<Sound>& sounds) {
    Add(sounds, "click", Role::Tick, 0.12).Notes(Woodblock, "G5").Voice(Glide({420, 700, 0.05, 0.15}), {.gain = 0.4});
    Add(sounds, "dialog_show", Role::Tick, 0.45)
        .Voice(Whoosh({500, 1800, 0.28}), {.gain = 0.3})
        .Notes(Marimba, "G4 D5", {.at = 0.04, .step = 0.07, .gain = 0.7, .swell = 1.2});
    // Turns dialog_show around: the two notes swap places and the air sweeps down instead of up.
    Add(sounds, "dialog_close", Role::Tick, 0.4)
        .Voice(Whoosh({1600, 450, 0.26, 0.3}), {.gain = 0.3})
        .Notes(Marimba, "D5 G4", {.at = 0.03, .step = 0.07, .gain = 0.7, .swell = 0.9});
    // The rush of air crests at 0.45 * 2 = 0.9 s, just as the tenth harp note enters, and the
    // bells follow at 1.05 s. Master's fade takes the last 35% of 2.4 s, so it begins at 1.56 s,
    // after the last bell has been struck.
    Add(sounds, "scenery_switch", Role::Cue, 2.4)
        .Voice(Whoosh({400, 3000, 2, 0.45}), {.gain = 0.25})
        .Notes(Strings, "C4 G4 E5", {.gain = 0.25})
        .Notes(Harp, "C4 G4 C5 D5 E5 G5 A5 C6 D6 E6", {.step = 0.1, .gain = 0.5, .swell = 0.96})
        .Sparkle(1.05, 0.2);
}

void AddLetters(std::vector<Sound>& sounds) {
    const std::vector<double> scale = ReadNotes(kLetterScale);
    // The scale decides how many pairs of sounds there are, and the index becomes part of their
    // names. Inserting a note in the middle therefore shifts the pitch of all later numbers.
    for (size_t count = 0; count < scale.size(); ++count) {
        const double hertz = scale[count];
        Add(sounds, fmt::format("letter_select_{}", count), Role::Cue, 0.5)
            .Voice(Kalimba(hertz))
            .Voice(Marimba(hertz), {.gain = 0.6});
        // Answers the select sound of the same number an octave lower, with a slide down to three
        // quarters of its pitch: for a note of 440 Hz, a knock at 220 Hz and a slide from 440 to
        // 330 Hz.
        Add(sounds, fmt::format("letter_deselect_{}", count), Role::Tick, 0.25)
            .Voice(Marimba(hertz / 2))
            .Voice(Glide({hertz, hertz * 0.75, 0.07, 0.1}), {.gain = 0.35});
    }
    Add(sounds, "shuffle_letters", Role::Cue, 0.55)
        .Voice(Whoosh({600, 2200, 0.35, 0.4}), {.gain = 0.3})
        .Notes(Woodblock, "E5 A5 D5 G5 C6 A5", {.step = 0.045})
        .Notes(Marimba, "C5", {.at = 0.28, .gain = 0.6});
}

void AddWords(std::vector<Sound>& sounds) {
    // The kalimba notes enter at 0, 0.06 and 0.12 s, and the celesta takes the next step at 0.18
    // s. Its own step of 0.008 s is so short that its three notes are heard as one chord.
    Add(sounds, "answer_word", Role::Cue, 1.1)
        .Notes(Kalimba, "C5 E5 G5", {.step = 0.06, .gain = 0.7})
        .Notes(Celesta, "G5 C6 E6", {.at = 0.18, .step = 0.008, .gain = 0.5})
        .Notes(Harp, "C4", {.gain = 0.3});
    Add(sounds, "answer_word_again", Role::Cue, 0.5).Notes(Marimba, "E5 E5", {.step = 0.13, .swell = 0.7});
    Add(sounds, "bonus_word", Role::Cue, 1.0)
        .Voice(Glide({400, 900, 0.08, 0.2}), {.gain = 0.6})
        .Notes(Celesta, "A5 D6 E6 A6", {.at = 0.04, .step = 0.07, .gain = 0.6, .swell = 0.92});
    Add(sounds, "bonus_word_again", Role::Cue, 0.55).Notes(Kalimba, "A5 A5", {.step = 0.13, .swell = 0.6});
    // Both instruments share notes and step, so each knock falls exactly on a marimba note and
    // hardens its attack.
    Add(sounds, "word_invalid", Role::Cue, 0.5)
        .Notes(Marimba, "E4 C4", {.step = 0.12})
        .Notes(Woodblock, "E4 C4", {.step = 0.12, .gain = 0.5});
    Add(sounds, "answer_put_on_panel", Role::Tick, 0.3)
        .Notes(Woodblock, "C5 E5 G5", {.step = 0.035, .swell = 0.8})
        .Notes(Marimba, "C4", {.gain = 0.4});
    Add(sounds, "encourage_show", Role::Cue, 1.2)
        .Notes(Harp, "G4 C5 E5 G5 A5", {.step = 0.04, .gain = 0.45})
        .Notes(Celesta, "C6 G6", {.at = 0.2, .step = 0.09, .gain = 0.6, .swell = 0.7})
        .Sparkle(0.36, 0.15);
}

void AddProps(std::vector<Sound>& sounds) {
    Add(sounds, "random_prop", Role::Cue, 1.1)
        .Voice(Whoosh({900, 4000, 0.5}), {.gain = 0.2})
        .Notes(Celesta, "E5 A5 C6 E6 A6", {.step = 0.075, .gain = 0.6});
    Add(sounds, "custom_preuse", Role::Cue, 0.6)
        .Voice(Glide({330, 660, 0.14, 0.4}), {.gain = 0.4})
        .Notes(Kalimba, "D5 A5", {.at = 0.05, .step = 0.1});
    // The whoosh crests at 0.6 * 0.16 = 0.096 s. The knock at 0.11 s and the bells from 0.12 s
    // come right behind it, like an impact.
    Add(sounds, "custom_use", Role::Cue, 1.0)
        .Voice(Whoosh({3000, 900, 0.16, 0.6}), {.gain = 0.5})
        .Notes(Woodblock, "C5", {.at = 0.11})
        .Notes(Celesta, "G5 C6 G6", {.at = 0.12, .step = 0.05, .gain = 0.6});
    // A sweep moves by equal ratios rather than equal steps, so halfway through its climb of two
    // octaves from 392 Hz the glide is at 784 Hz.
    Add(sounds, "rocket_launch", Role::Cue, 0.8)
        .Voice(Whoosh({250, 3200, 0.75, 0.55}))
        .Voice(Glide({392, 1568, 0.7, 0.6}), {.gain = 0.2});
    // A crest of 0.02 puts the loudest point of the thump at 0.006 s, which is nearly a blow but
    // still rises from silence. A crest must stay strictly between 0 and 1, because Follow divides
    // by it and by what it leaves of 1.
    Add(sounds, "rocket_explode", Role::Cue, 0.9)
        .Voice(Glide({210, 55, 0.3, 0.02}), {.gain = 0.9})
        .Voice(Whoosh({1500, 200, 0.45, 0.02}), {.gain = 0.8})
        .Sparkle(0.08, 0.22);
    Add(sounds, "prop_letter", Role::Cue, 0.9)
        .Voice(Whoosh({1200, 3600, 0.3, 0.3}), {.gain = 0.15})
        .Notes(Celesta, "G5 D6 G6", {.step = 0.07, .gain = 0.6});
    Add(sounds, "prop_word", Role::Cue, 1.2)
        .Notes(Harp, "D5 E5 G5 A5 C6 D6", {.step = 0.055, .gain = 0.5})
        .Notes(Celesta, "E6", {.at = 0.33, .gain = 0.6});
    // The second whoosh starts on the other side 0.1 s before the first one ends, so the movement
    // crosses over without a gap. Whoosh seeds its noise with `from * to`, so layers need
    // different products, here 1,000,000 and 1,260,000, to get different noise.
    Add(sounds, "prop_shuffle", Role::Cue, 0.75)
        .Voice(Whoosh({500, 2000, 0.26}), {.gain = 0.5, .pan = -0.5})
        .Voice(Whoosh({2100, 600, 0.28}), {.at = 0.16, .gain = 0.5, .pan = 0.5})
        .Notes(Marimba, "C5 G5 E5 A5 G5 C6", {.step = 0.07, .gain = 0.5});
    Add(sounds, "prop_winnower", Role::Cue, 1.9)
        .Voice(Whoosh({300, 1300, 1.1, 0.35}), {.pan = -0.5})
        .Voice(Whoosh({1500, 500, 1.4, 0.3}), {.at = 0.4, .gain = 0.9, .pan = 0.5})
        .Notes(Celesta, "A5 E6 . D6 G6 . A6", {.at = 0.3, .step = 0.12, .gain = 0.2, .swell = 0.85});
}

void AddCoins(std::vector<Sound>& sounds) {
    Add(sounds, "coin_collect_start", Role::Cue, 0.7)
        .Notes(Coin, "E6 A6 G6 C7 A6 D7 G6 C7", {.step = 0.042, .swell = 0.88})
        .Voice(Glide({350, 800, 0.09, 0.2}), {.gain = 0.6});
    Add(sounds, "coin_collect", Role::Tick, 0.2).Notes(Coin, "G6 C7", {.step = 0.035, .gain = 0.6, .swell = 1.5});
    // The dots are rests that keep the two lines in step: A and F sound together in both, an
    // octave apart.
    Add(sounds, "CollectFail", Role::Tick, 0.4)
        .Notes(Woodblock, "A4 . F4 D4", {.step = 0.07, .swell = 0.65})
        .Notes(Coin, "A5 . F5", {.step = 0.07, .gain = 0.3, .swell = 0.6});
}

void AddLevelEnd(std::vector<Sound>& sounds) {
    // The later layers are timed by the marimba's step of 0.095 s. The celesta enters three steps
    // in, at 0.285 s, on the marimba's G5, and the harp seven steps in, at 0.665 s, on its final
    // C6. Changing the step means moving both starts.
    Add(sounds, "level_complete_celebrate", Role::Fanfare, 2.3)
        .Notes(Marimba, "G4 C5 E5 G5 . A5 B5 C6", {.step = 0.095})
        .Notes(Celesta, "G5 . A5 B5 C6", {.at = 0.285, .step = 0.095, .gain = 0.4, .swell = 1.15})
        .Notes(Harp, "C3 G3 E4 G4 E5", {.at = 0.665, .step = 0.018, .gain = 0.45})
        .Notes(Strings, "C4 E4 G4", {.at = 0.5, .gain = 0.2})
        .Sparkle(0.85, 0.25);
    // The second harp chord is complete at 0.3 + 4 * 0.03 = 0.42 s, which is also when the
    // celesta's E6 enters after its three rests.
    Add(sounds, "complete_success_show", Role::Fanfare, 1.9)
        .Notes(Harp, "G3 D4 G4 A4 D5", {.step = 0.04, .gain = 0.4})
        .Notes(Harp, "C4 G4 C5 E5 G5", {.at = 0.3, .step = 0.03, .gain = 0.55})
        .Notes(Celesta, "D6 . . . E6 G6", {.at = 0.16, .step = 0.065, .gain = 0.4})
        .Notes(Strings, "G4 C5", {.at = 0.15, .gain = 0.2});
    Add(sounds, "complete_intelligent_effect", Role::Cue, 1.0)
        .Voice(Whoosh({700, 4200, 0.65, 0.6}), {.gain = 0.3})
        .Notes(Kalimba, "G5 A5 C6 D6 E6 G6 A6", {.step = 0.06, .gain = 0.35, .swell = 1.06});
    Add(sounds, "complete_number_up", Role::Tick, 0.15).Notes(Marimba, "E6", {.gain = 0.6}).Notes(Woodblock, "E6");
    // The glide climbs the same octave as the marimba and crests at 0.28 s, just before the last
    // note at 0.3 s.
    Add(sounds, "complete_progress_up", Role::Cue, 0.75)
        .Notes(Marimba, "C5 D5 E5 G5 A5 C6", {.step = 0.06, .gain = 0.6, .swell = 1.1})
        .Voice(Glide({262, 523, 0.4, 0.7}), {.gain = 0.15});
    Add(sounds, "complete_next_show", Role::Tick, 0.7)
        .Voice(Glide({450, 950, 0.07, 0.2}), {.gain = 0.7})
        .Notes(Celesta, "G5 C6", {.at = 0.03, .step = 0.08, .gain = 0.6});
}

void AddGifts(std::vector<Sound>& sounds) {
    // Built in stages: the marimba run strikes its last note at 0.42 s, the rising slide follows
    // at 0.47 s, the chord at 0.52 s and the bells at 0.68 s.
    Add(sounds, "complete_rewardbox", Role::Fanfare, 2.0)
        .Notes(Marimba, "G4 A4 G4 A4 C5 D5 E5 G5", {.step = 0.06, .gain = 0.4, .swell = 1.08})
        .Voice(Glide({260, 780, 0.1, 0.2}), {.at = 0.47, .gain = 0.7})
        .Notes(Celesta, "C5 G5 C6 E6", {.at = 0.52, .step = 0.025, .gain = 0.55})
        .Sparkle(0.68, 0.28);
    // The harp's rests hold its E4 back to the sixth place, at 0.5 s, where it supports the
    // celesta's closing C6.
    Add(sounds, "daily_reward_dialog_show", Role::Fanfare, 1.6)
        .Notes(Celesta, "E5 G5 C6 . A5 C6", {.step = 0.1, .gain = 0.7})
        .Notes(Harp, "C4 G4 . . . E4", {.step = 0.1, .gain = 0.5});
    Add(sounds, "daily_rewardbox_reward_show", Role::Fanfare, 1.9)
        .Voice(Glide({240, 720, 0.1, 0.2}), {.gain = 0.8})
        .Notes(Harp, "C4 E4 G4 C5 D5 E5 G5 A5", {.at = 0.05, .step = 0.045, .gain = 0.4})
        .Notes(Celesta, "C6 E6 G6", {.at = 0.42, .step = 0.02, .gain = 0.5})
        .Sparkle(0.58, 0.28);
}

}  // namespace

std::vector<Sound> ComposeEffects() {
    std::vector<Sound> sounds;
    // The groups only append, so their order here is the order of the returned list. A new group
    // needs the same signature, or the type of this braced list cannot be deduced.
    for (const auto add : {AddInterface, AddLetters, AddWords, AddProps, AddCoins, AddLevelEnd, AddGifts}) add(sounds);
    return sounds;
}

}  // namespace lumi::content
