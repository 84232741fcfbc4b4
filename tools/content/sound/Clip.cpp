/*
 * Places mono voices in a stereo clip, and supplies the easing curve and the loop folding that
 * finish a sound.
 */
#include "sound/Clip.h"

#include <algorithm>
#include <cmath>

namespace lumi::content {

void Mix(Clip& clip, const Signal& voice, Placement placement) {
    const size_t start = Samples(placement.at);
    clip.resize(std::max(clip.size(), start + voice.size()));

    // Equal power: a voice is as loud at the side as in the middle.
    const double angle = (placement.pan + 1) * std::numbers::pi / 4;
    // In the middle both sides get about 0.71 of the gain, and the squares of the two always add
    // up to the gain squared.
    const Frame gain(placement.gain * std::cos(angle), placement.gain * std::sin(angle));
    for (size_t i = 0; i < voice.size(); ++i) clip[start + i] += gain * voice[i];
}

double Ramp(double progress) {
    const double x = std::clamp(progress, 0.0, 1.0);
    return x * x * (3 - 2 * x);
}

void FoldIntoLoop(Clip& clip, double seconds) {
    const size_t length = Samples(seconds);
    // The modulo lets a tail longer than the loop wrap repeatedly: with a length of 10, sample 23
    // lands on 3.
    for (size_t i = length; i < clip.size(); ++i) clip[i % length] += clip[i];
    clip.resize(length);
}

}  // namespace lumi::content
