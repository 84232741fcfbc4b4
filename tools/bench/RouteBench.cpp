#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include "Player.h"
#include "crossword/WordRegionBase.h"
#include "data/levels/DataModule.h"
#include "data/player/PlayerDataModule.h"
#include "drive/Look.h"
#include "engine/platform/DateTime.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/Scene.h"
#include "support/TempFolder.h"

namespace lumi {
namespace {

/// The first level past the events' gate that is the last of its scenery, so that the next one changes it.
int LastLevelOfAScenery() {
    const DataModule& data = DataModule::Instance();
    for (int id = 30; id < 6361; ++id) {
        if (data.GetScenery(std::to_string(id)) != data.GetScenery(std::to_string(id + 1))) return id;
    }
    return 30;
}

/// The longest frame after the loading screen on a route through the game: home, the crossword, on to a level of a
/// new scenery, the event list, the word search, the shop, the daily puzzle, the swipe mode and home each time, at
/// the pace of the game. Aim: 33 ms, drawn.
void LongestFrameOnARoute(benchmark::State& state) {
    const bool draw = state.range(0) != 0;
    for (auto _ : state) {
        const TempFolder folder;
        // A Sunday, when both events are open.
        TimedPlayer player({.dataDir = folder.Path(),
                            .now = DateTime(2026, 3, 1, 10),
                            .prepare = [] { Prefs().SetString("CurrentLevel", "60"); }},
                           draw, true);
        player.SetStep("loading");
        for (int frames = 0; frames < 600 && ActiveSceneName() == "Loading"; ++frames) player.Frame();
        player.ResetLongest();
        player.SetStep("home");
        player.Wait(3);
        player.CloseDialogs();
        const int level = LastLevelOfAScenery();
        PlayerDataModule::Instance().SetCurrentLevel(std::to_string(level));
        player.SetStep("home to the crossword");
        bool onRoute = player.Tap("Middle/LevelBtn");
        for (int frames = 0; frames < 600 && !WordRegionBase::Instance(); ++frames) player.Frame();
        player.SetStep(fmt::format("level {} and on to the next scenery", level));
        onRoute = onRoute && player.FinishCrossLevel();
        player.Wait(2);
        player.SetStep("back home");
        player.Back();
        player.Wait(3);
        player.CloseDialogs();
        player.SetStep("event list");
        onRoute = onRoute && player.Tap("Middle/ActivityBtn");
        player.Wait(2);
        player.SetStep("word search");
        onRoute = onRoute && player.Tap("WordSearch/PlayBtn");
        player.Wait(4);
        player.SetStep("home again");
        player.Back();
        player.Wait(1);
        player.CloseDialogs();
        player.Wait(3);
        player.SetStep("shop");
        onRoute = onRoute && player.Tap("ShopBtn/ShoppingButton");
        player.Wait(2);
        player.CloseDialogs();
        player.Wait(1);
        player.SetStep("daily puzzle");
        onRoute = onRoute && player.Tap("Middle/DailyGameBtn");
        player.Wait(3);
        onRoute = onRoute && player.Tap("PlayButton");
        player.Wait(3);
        player.SetStep("home from the daily puzzle");
        player.Back();
        player.Wait(1);
        player.Back();
        player.Wait(2);
        player.CloseDialogs();
        player.Wait(1);
        player.SetStep("swipe mode");
        onRoute = onRoute && player.Tap("Middle/ActivityBtn");
        player.Wait(2);
        onRoute = onRoute && player.Tap("WordSwipe/PlayBtn");
        player.Wait(4);
        player.SetStep("home from the swipe mode");
        onRoute = onRoute && player.Tap("CloseBtn");
        player.Wait(2);
        player.CloseDialogs();
        player.Wait(3);
        if (!onRoute || ActiveSceneName() != "Home") state.SkipWithError("the route was left");

        state.counters["longest_ms"] = player.LongestMs();
        state.SetLabel(player.LongestStep());
        fmt::print("Longest {} frame after the loading screen: {:.1f} ms (aim 33), at: {}; ended in {}\n",
                   draw ? "drawn" : "undrawn", player.LongestMs(), player.LongestStep(), ActiveSceneName());
        for (const auto& [step, ms] : player.LongestByStep()) fmt::print("  {:6.1f} ms  {}\n", ms, step);
    }
}
BENCHMARK(LongestFrameOnARoute)->Arg(0)->ArgName("drawn")->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(LongestFrameOnARoute)->Arg(1)->ArgName("drawn")->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lumi
