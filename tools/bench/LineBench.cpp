/*
 * Times the layout of each line level separately under a range of seeds and keeps the slowest with
 * its level and seed, which a mean alone would hide. The level data is loaded before the loop, as
 * the walk over the levels ends at the first null one. The results go to the counters, the label
 * and a printed line.
 */
#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <chrono>

#include "data/levels/DataModule.h"
#include "engine/core/Run.h"
#include "engine/platform/Random.h"
#include "events/line/LineLayoutCreater.h"

namespace lumi {
namespace {

using Clock = std::chrono::steady_clock;

/// Lays out every line level with many seeds, and reports the slowest single layout besides the mean.
void LineLayoutAllLevels(benchmark::State& state) {
    const int seeds = static_cast<int>(state.range(0));
    const Run run;
    DataModule::Instance().InitLineGameData();
    LineGame::LineLayoutCreater creater;
    double slowest = 0;
    std::string slowestCase;
    long layouts = 0;
    for (auto _ : state) {
        for (int index = 0; const auto* level = DataModule::Instance().GetLineLevel(index); ++index) {
            creater.Init(level->GetAnswerList());
            for (int seed = 0; seed < seeds; ++seed) {
                // Level and seed give a number of their own while there are at most 1000 seeds:
                // level 3 with seed 7 gives 3007. The slowest case can so be repeated from its
                // label.
                Random random(static_cast<std::uint64_t>(index) * 1000 + seed);
                const auto start = Clock::now();
                benchmark::DoNotOptimize(creater.CalculateLayout(random));
                const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
                ++layouts;
                if (ms <= slowest) continue;
                slowest = ms;
                slowestCase = fmt::format("level {} seed {}", index, seed);
            }
        }
    }
    state.counters["slowest_ms"] = slowest;
    state.counters["layouts"] = static_cast<double>(layouts);
    state.SetLabel("slowest: " + slowestCase);
    fmt::print("Slowest line layout: {:.3f} ms ({}), of {} layouts\n", slowest, slowestCase, layouts);
}
// A single iteration is already a full sweep, with twenty seeds for each level.
BENCHMARK(LineLayoutAllLevels)->Arg(20)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lumi
