#include "sound/Mastering.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <span>
#include <utility>

#include "common/Maker.h"
#include "sound/Reverb.h"

namespace lumi::content {
namespace {

using Frames = std::span<const Frame>;

/// The highest sample, which leaves room for the music and other effects to sound at the same time.
constexpr float kCeiling = 0.45f;

/// How far under its role's loudness the ceiling may keep a sharp sound, in dB.
constexpr double kLoudnessTolerance = 2;

/// The ear adds up sound over about this many seconds.
constexpr double kLoudnessWindow = 0.1;

/// The share of an effect's length over which it fades out.
constexpr double kFadeShare = 0.35;

constexpr float kSilence = 0.002f;
constexpr size_t kSilentFrames = 4;
constexpr double kShortestLoop = 60;
constexpr double kSeamWindow = 0.05;

struct Treatment {
    double loudness;
    Room room;
};

Treatment TreatmentOf(Role role) {
    switch (role) {
        case Role::Tick:
            return {-23, {0.4, 0.15f}};
        case Role::Cue:
            return {-19, {0.9, 0.3f}};
        case Role::Fanfare:
            return {-17, {1.5, 0.4f}};
        case Role::Music:
            return {-25, {3.2, 0.45f}};
    }
    Fail("a sound has an unknown role");
}

float Peak(Frames frames) {
    float peak = 0;
    for (const Frame& frame : frames) peak = std::max({peak, std::abs(frame.x), std::abs(frame.y)});
    return peak;
}

/// The power of the loudest moment in dB below full scale, weighted like the ear: bass counts less, treble more.
double Loudness(Frames frames) {
    constexpr float kBassFollow = kTwoPi * 120 / kSampleRate;
    constexpr float kMiddleFollow = kTwoPi * 2000 / kSampleRate;
    constexpr float kTrebleBoost = 0.8f;
    constexpr size_t kWindow = Samples(kLoudnessWindow);

    std::vector<double> window(kWindow);
    Frame bass(0), middle(0);
    double sum = 0, loudest = 0;
    for (size_t i = 0; i < frames.size(); ++i) {
        bass += kBassFollow * (frames[i] - bass);
        middle += kMiddleFollow * (frames[i] - middle);
        const Frame heard = frames[i] - bass + kTrebleBoost * (frames[i] - middle);
        const double power = glm::dot(heard, heard) / 2;
        sum += power - std::exchange(window[i % kWindow], power);
        loudest = std::max(loudest, sum);
    }
    return 10 * std::log10(loudest / kWindow);
}

/// The sharpest bend in the waveform. A click is a bend far sharper than those around it.
float SharpestBend(Frames frames) {
    float sharpest = 0;
    for (size_t i = 2; i < frames.size(); ++i) {
        sharpest = std::max(sharpest, glm::length(frames[i] - 2.f * frames[i - 1] + frames[i - 2]));
    }
    return sharpest;
}

bool IsSeamless(Frames loop) {
    const Frame seam[] = {loop[loop.size() - 2], loop.back(), loop[0], loop[1]};
    return SharpestBend(seam) <= 2 * SharpestBend(loop.last(Samples(kSeamWindow)));
}

float Offset(Frames frames) {
    glm::dvec2 sum(0);
    for (const Frame& frame : frames) sum += frame;
    return static_cast<float>(glm::length(sum) / frames.size());
}

}  // namespace

void Master(Sound& sound) {
    const Treatment treatment = TreatmentOf(sound.role);
    AddReverb(sound.clip, treatment.room);
    if (sound.role == Role::Music) {
        FoldIntoLoop(sound.clip, sound.seconds);
    } else {
        sound.clip.resize(Samples(sound.seconds));
        FadeOut(sound.clip, sound.seconds * kFadeShare);
    }

    const auto wanted = static_cast<float>(std::pow(10, (treatment.loudness - Loudness(sound.clip)) / 20));
    const float gain = std::min(wanted, kCeiling / Peak(sound.clip));
    for (Frame& frame : sound.clip) frame *= gain;
}

void Check(const Sound& sound) {
    const auto require = [&](bool holds, std::string_view fault) {
        if (!holds) Fail("sound \"{}\" {}", sound.name, fault);
    };
    const Frames frames = sound.clip;
    const double excess = Loudness(frames) - TreatmentOf(sound.role).loudness;
    require(std::abs(excess) <= kLoudnessTolerance, fmt::format("is {:+.1f} dB off its loudness", excess));
    require(Peak(frames) <= kCeiling + kSilence, "peaks too high");
    require(Offset(frames) <= kSilence, "does not swing around zero");
    if (sound.role == Role::Music) {
        require(frames.size() >= Samples(kShortestLoop), "repeats too soon");
        require(IsSeamless(frames), "clicks at its seam");
        require(Peak(frames.last(Samples(kSeamWindow))) > kSilence, "falls silent before its seam");
    } else {
        require(Peak(frames.first(kSilentFrames)) <= kSilence, "clicks at its start");
        require(Peak(frames.last(kSilentFrames)) <= kSilence, "clicks at its end");
    }
}

}  // namespace lumi::content
