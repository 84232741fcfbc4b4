#include <benchmark/benchmark.h>

#include "drive/ScriptedGame.h"
#include "economy/explore/ExplorePanel.h"
#include "frame/dialogs/UIManager.h"
#include "support/TempFolder.h"

namespace lumi {
namespace {

/// From the tap to the first frame of explore, with the rows in view filled and every scenery's picture at hand.
/// Aim: 16 ms.
void OpenExplore(benchmark::State& state) {
    const bool isDrawn = state.range(0) != 0;
    const TempFolder folder;
    ScriptedGame game({.dataDir = folder.Path()});
    game.Wait(5, isDrawn);
    for (auto _ : state) {
        UIManager::Instance().ShowUI(ExplorePanel::kPath);
        game.Frame(isDrawn);
        state.PauseTiming();
        UIManager::Instance().CloseAllUI();
        game.Frame(isDrawn);
        state.ResumeTiming();
    }
    if (isDrawn) state.counters["draw_calls"] = game.DrawCalls();
}
BENCHMARK(OpenExplore)->Arg(0)->ArgName("drawn")->Unit(benchmark::kMillisecond);
BENCHMARK(OpenExplore)->Arg(1)->ArgName("drawn")->Iterations(40)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace lumi
