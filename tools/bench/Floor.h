#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <string_view>

#include "engine/Window.h"

namespace lumi {

/// The cost every frame figure is held against: a bare SDL loop on the game's renderer, with no scene, that draws one
/// background and 200 sprites at 1080 x 1920. Measured once a run, on first use, so that it shares the run's load.
double FloorMs();

/// Times the frames of a benchmark's loop: make it right before the loop, end each frame with `EndFrame`, and
/// `Report` after the loop.
class FrameTimer {
public:
    /// Drawing left from before the loop is finished first.
    explicit FrameTimer(bool drawn);

    /// The renderer queues frames, so without this a drawn frame would be timed by whichever later frame happened to
    /// wait for it.
    void EndFrame() const {
        if (m_Drawn) Window::FinishDrawing();
    }

    /// Sets the mean frame, the floor and their ratio as counters, and keeps a line for the table that the run prints
    /// at its end: the ratio beside its aim (1.5 drawn, 0.05 undrawn), and for a drawn frame its draw calls (aim 30).
    void Report(benchmark::State& state, std::string_view screen, int drawCalls = 0) const;

private:
    bool m_Drawn;
    std::chrono::steady_clock::time_point m_Start;
};

}  // namespace lumi
