/*
 * Keeps the frame timing as one object of the current run, so a new run starts from the defaults
 * and a call without a run throws. `Advance` sets the steps that the getters return until the next
 * frame.
 */
#include "engine/core/Time.h"

#include <algorithm>

#include "engine/core/Run.h"

namespace lumi {
namespace {

constexpr float kLongestStep = 0.1f;

struct TimeState {
    float step = 0;
    float scaledStep = 0;
    float scale = 1;
    double elapsed = 0;
    std::int64_t frames = 0;
    int targetFrameRate = 60;
};

TimeState& State() {
    return Run::Get<TimeState>();
}

}  // namespace

float Time::Delta() {
    return State().scaledStep;
}
float Time::UnscaledDelta() {
    return State().step;
}
double Time::Elapsed() {
    return State().elapsed;
}
std::int64_t Time::FrameCount() {
    return State().frames;
}
float Time::Scale() {
    return State().scale;
}
void Time::SetScale(float scale) {
    // Felt from the next `Advance` on; this frame's scaled step is already worked out.
    State().scale = scale;
}
int Time::TargetFrameRate() {
    return State().targetFrameRate;
}
void Time::SetTargetFrameRate(int framesPerSecond) {
    State().targetFrameRate = framesPerSecond;
}

void Time::Advance(float seconds) {
    TimeState& state = State();
    // A stall of 0.5 at scale 2 gives a step of 0.1 and adds 0.2 to the elapsed time.
    state.step = std::min(seconds, kLongestStep);
    state.scaledStep = state.step * state.scale;
    state.elapsed += state.scaledStep;
    ++state.frames;
}

}  // namespace lumi
