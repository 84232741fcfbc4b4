#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <chrono>

#include "data/levels/DataFile.h"
#include "engine/core/Run.h"
#include "events/swipe/SwipeWall.h"

namespace lumi {
namespace {

constexpr int kSeeds = 20;

/// Lays out every swipe level with each seed, and reports the slowest layout of them all.
void SwipeLayoutEveryLevel(benchmark::State& state) {
    const Run run;
    const auto levels = LoadDataFile<SwipeGame::GamePuzzleLevelList>("swipe_level_data").LevelList;
    double slowest = 0, total = 0;
    int slowestLevel = 0, slowestSeed = 0, layouts = 0;
    for (auto _ : state) {
        for (int seed = 1; seed <= kSeeds; ++seed) {
            Random random(seed);
            for (const ThemeLevel& level : levels) {
                const auto begin = std::chrono::steady_clock::now();
                benchmark::DoNotOptimize(SwipeGame::CreatePuzzleLayout(level, random));
                const double ms =
                    std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count();
                total += ms;
                ++layouts;
                if (ms <= slowest) continue;
                slowest = ms;
                slowestLevel = level.level;
                slowestSeed = seed;
            }
        }
    }
    state.counters["slowest_ms"] = slowest;
    state.counters["mean_ms"] = total / layouts;
    fmt::print("Slowest swipe layout: {:.3f} ms (level {}, seed {}) of {} layouts, mean {:.3f} ms\n", slowest,
               slowestLevel, slowestSeed, layouts, total / layouts);
}
BENCHMARK(SwipeLayoutEveryLevel)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lumi
