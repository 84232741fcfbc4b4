#pragma once

#include <cstdint>

namespace lumi {

/// Game time, which the frames advance. The date and the time of day are the clock's.
class Time {
public:
    /// The step of this frame in seconds, scaled.
    static float Delta();
    /// The step of this frame whatever the scale, for what goes on while the game stands still.
    static float UnscaledDelta();
    /// Scaled seconds since the run began.
    static double Elapsed();
    static std::int64_t FrameCount();

    static float Scale();
    static void SetScale(float scale);

    static int TargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);

    /// Begins a frame. The step is capped, so that a stall does not skip an animation.
    static void Advance(float seconds);
};

}  // namespace lumi
