#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <string_view>
#include <vector>

#include "engine/Window.h"

namespace lumi {

/// The cost every frame figure is held against: a bare SDL loop on the game's renderer, with no scene, that draws one
/// background and 200 sprites at 1080 x 1920, its median frame. Measured once a run, on first use, so that it shares
/// the run's load.
double FloorMs();

/// The time this thread has spent on a core. With the renderer on this thread too (LP_NUM_THREADS=0) it is the cost
/// of a frame whatever else the machine is busy with, where the wall's clock also counts the turns of other programs.
double ThreadMs();

/// The median frame of a run, by the wall's clock and on the core of the thread that draws.
struct FrameCost {
    double wallMs = 0;
    double threadMs = 0;
};

/// Times the frames of a benchmark's loop: make it right before the loop, end each frame with `EndFrame`, and
/// `Report` after the loop. Drawn frames are held against a floor measured right before them, so that both share the
/// moment's load on a busy machine. Each figure is a median, which a frame slowed by another program's turn leaves
/// alone, and the ratio is of the time on this thread's core, where the renderer draws with LP_NUM_THREADS=0.
class FrameTimer {
public:
    /// Drawing left from before the loop is finished first.
    explicit FrameTimer(bool drawn);

    /// The renderer queues frames, so without this a drawn frame would be timed by whichever later frame happened to
    /// wait for it.
    void EndFrame();

    /// Sets the median frame, the floor and their ratio as counters, and keeps a line for the table that the run
    /// prints at its end: the ratio beside its aim (1.25 drawn, 0.05 undrawn), and for a drawn frame its draw calls
    /// (aim 30).
    void Report(benchmark::State& state, std::string_view screen, int drawCalls = 0) const;

private:
    bool m_Drawn;
    FrameCost m_Floor;
    std::vector<double> m_Walls;
    std::vector<double> m_Threads;
    std::chrono::steady_clock::time_point m_LastWall;
    double m_LastThread = 0;
};

}  // namespace lumi
