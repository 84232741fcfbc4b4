#include <benchmark/benchmark.h>

#include "data/player/PlayerDataModule.h"
#include "drive/ScriptedGame.h"
#include "economy/pass/WordPassPanel.h"
#include "economy/signin/WeeklySignInPanel.h"
#include "economy/tasks/TaskPanel.h"
#include "engine/platform/Preferences.h"
#include "frame/dialogs/UIManager.h"
#include "support/TempFolder.h"

namespace lumi {
namespace {

/// Opening a dialog of the live features: its template built, shown and through its first frame. The word pass
/// holds a season half claimed, so that its 31 rows show every state of a cell.
void OpenLiveDialog(benchmark::State& state, const char* path, bool draw) {
    const TempFolder folder;
    ScriptedGame script({.dataDir = folder.Path(), .prepare = [] { Prefs().SetString("CurrentLevel", "60"); }});
    script.Wait(4);
    auto& player = PlayerDataModule::Instance();
    player.UpdatePassTime(true);
    player.SetWordPassCurrentIsShowPass(true);
    for (int level = 0; level < 16; ++level) player.SetWordPassExp(player.GetCurrentNeedExp());
    for (int row = 0; row < 8; ++row) player.ClaimWordPassReward(row, false);
    auto& ui = UIManager::Instance();
    ui.CloseAllUI();
    script.Wait(1);

    for (auto _ : state) {
        ui.ShowUI(path);
        script.Frame(draw);
        state.PauseTiming();
        ui.CloseAllUI();
        script.Frame();
        state.ResumeTiming();
    }
}
BENCHMARK_CAPTURE(OpenLiveDialog, word_pass, WordPassPanel::kPath, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OpenLiveDialog, tasks, TaskPanel::kPath, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OpenLiveDialog, weekly_sign_in, WeeklySignInPanel::kPath, false)->Unit(benchmark::kMillisecond);
// The same with the first frame drawn.
BENCHMARK_CAPTURE(OpenLiveDialog, word_pass_drawn, WordPassPanel::kPath, true)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(OpenLiveDialog, tasks_drawn, TaskPanel::kPath, true)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(OpenLiveDialog, weekly_sign_in_drawn, WeeklySignInPanel::kPath, true)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
}  // namespace lumi
