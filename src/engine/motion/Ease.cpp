/*
 * Maps the elapsed share of an animation to its progress by building each curve from a few "in"
 * shapes, which Out mirrors and InOut joins in two halves.
 */
#include "engine/motion/Ease.h"

#include <cmath>
#include <numbers>

namespace lumi {
namespace {

// Makes Back dip to about -0.1, near t = 0.42, before it rises to 1.
constexpr float kOvershoot = 1.70158f;

float Sine(float t) {
    return 1 - std::cos(t * std::numbers::pi_v<float> / 2);
}
float Quad(float t) {
    return t * t;
}
float Cubic(float t) {
    return t * t * t;
}
float Quint(float t) {
    return t * t * t * t * t;
}
float BackBy(float t, float overshoot) {
    return t * t * ((overshoot + 1) * t - overshoot);
}
float Back(float t) {
    return BackBy(t, kOvershoot);
}
float WideBack(float t) {
    // InOut halves the height of each half, so the dip must be about 0.2 here to come out as 0.1.
    return BackBy(t, kOvershoot * 1.525f);
}

// Turns the curve by half a turn: Quad at 0.25 gives 0.0625, Out of it 1 - 0.75 * 0.75 = 0.4375.
float Out(float (*in)(float), float t) {
    return 1 - in(1 - t);
}
// Both halves meet at 0.5. For Quad, 0.25 gives 0.125 and 0.75 gives 0.875.
float InOut(float (*in)(float), float t) {
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

}  // namespace

float Evaluate(Ease ease, float t) {
    // The ends are exact, whatever the rounding in a curve. Between them the Back curves leave the
    // range from 0 to 1.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return Sine(t);
        case Ease::OutSine:
            return Out(Sine, t);
        case Ease::InOutSine:
            return InOut(Sine, t);
        case Ease::InQuad:
            return Quad(t);
        case Ease::OutQuad:
            return Out(Quad, t);
        case Ease::InOutQuad:
            return InOut(Quad, t);
        case Ease::InCubic:
            return Cubic(t);
        case Ease::OutCubic:
            return Out(Cubic, t);
        case Ease::OutQuint:
            return Out(Quint, t);
        case Ease::InBack:
            return Back(t);
        case Ease::OutBack:
            return Out(Back, t);
        case Ease::InOutBack:
            return InOut(WideBack, t);
    }
    return t;
}

}  // namespace lumi
