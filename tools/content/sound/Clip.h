#pragma once

#include <glm/vec2.hpp>
#include <numbers>
#include <vector>

namespace lumi::content {

inline constexpr int kSampleRate = 44100;
inline constexpr double kTwoPi = 2 * std::numbers::pi;

/// One voice on its own, before it has a place between the speakers.
using Signal = std::vector<float>;

/// The left and the right sample of one moment; full scale is 1.
using Frame = glm::vec2;

/// A stereo recording.
using Clip = std::vector<Frame>;

/// Durations are never negative, so adding a half rounds; `std::lround` would not be constexpr.
constexpr size_t Samples(double seconds) {
    return static_cast<size_t>(seconds * kSampleRate + 0.5);  // NOLINT(bugprone-incorrect-roundings)
}

/// Where a voice goes in a clip: its start in seconds, and `pan` from -1 (left) to 1 (right).
struct Placement {
    double at = 0;
    double gain = 1;
    double pan = 0;
};

/// Adds a voice to the clip, which grows to hold it.
void Mix(Clip& clip, const Signal& voice, Placement placement = {});

/// Rises from 0 to 1 without a corner as `progress` does, and stays level outside that range.
double Ramp(double progress);

/// Eases the last `seconds` of a signal or a clip down to silence.
template <typename Sample>
void FadeOut(std::vector<Sample>& samples, double seconds) {
    const size_t length = Samples(seconds);
    for (size_t i = 0; i < length && i < samples.size(); ++i) {
        samples[samples.size() - 1 - i] *= static_cast<float>(Ramp(static_cast<double>(i) / length));
    }
}

/// Cuts the clip to `seconds` and lays what rang on beyond that over its start, so that it repeats without a seam.
void FoldIntoLoop(Clip& clip, double seconds);

}  // namespace lumi::content
