#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <ranges>

#include "Brief.h"
#include "Floor.h"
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

/// A stretch of the route: back keys, then buttons tapped, and at home the pop-ups closed.
struct Leg {
    std::string step;
    int backs = 0;
    std::vector<std::string_view> taps;
    bool toHome = false;
};

const Leg kLegs[] = {
    {"back home", 1, {}, true},
    {"event list", 0, {"Middle/ActivityBtn"}},
    {"word search", 0, {"WordSearch/PlayBtn"}},
    {"home again", 1, {}, true},
    {"shop", 0, {"ShopBtn/ShoppingButton"}},
    {"home from the shop", 0, {}, true},
    {"daily puzzle", 0, {"Middle/DailyGameBtn", "PlayButton"}},
    // The back key leaves the board for the calendar, which only its back button leaves.
    {"home from the daily puzzle", 1, {"BackBtn"}, true},
    {"swipe mode", 0, {"Middle/ActivityBtn", "WordSwipe/PlayBtn"}},
    {"home from the swipe mode", 0, {"CloseBtn"}, true},
};

/// The longest frame after the loading screen on a route through the game: home, the crossword, on to a level of a
/// new scenery, the event list, the word search, the shop, the daily puzzle, the swipe mode and home each time, at
/// the pace of the game. Aim: 3 x the floor of the same run, drawn.
void LongestFrameOnARoute(benchmark::State& state) {
    const bool draw = state.range(0) != 0;
    for (auto _ : state) {
        const TempFolder folder;
        // A Sunday, when both events are open.
        // Brief, as fast as it goes and drawn small.
        TimedPlayer player({.dataDir = folder.Path(),
                            .now = DateTime(2026, 3, 1, 10),
                            .width = Brief() ? 270 : 1080,
                            .height = Brief() ? 480 : 1920,
                            .prepare = [] { Prefs().SetString("CurrentLevel", "60"); }},
                           draw, !Brief());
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
        for (const Leg& leg : kLegs) {
            player.SetStep(leg.step);
            for (int back = 0; back < leg.backs; ++back) {
                player.Back();
                player.Wait(1);
            }
            for (const std::string_view button : leg.taps) {
                onRoute = onRoute && player.Tap(button);
                player.Wait(2);
            }
            if (leg.toHome) player.CloseDialogs();
            player.Wait(2);
        }
        if (!onRoute || ActiveSceneName() != "Home") state.SkipWithError("the route was left");

        const double floor = FloorMs();
        const auto peaks = player.LongestByStep() | std::views::transform(&TimedPlayer::Step::peakMb);
        const double peakMb = peaks.empty() ? 0 : std::ranges::max(peaks);
        state.counters["longest_ms"] = player.LongestMs();
        state.counters["peak_mb"] = peakMb;
        state.counters["of_floor"] = player.LongestMs() / floor;
        state.SetLabel(player.LongestStep());
        fmt::print(
            "Longest {} frame after the loading screen: {:.1f} ms, {:.2f} x the floor of {:.1f} ms (aim 3), at: "
            "{}; ended in {}\n",
            draw ? "drawn" : "undrawn", player.LongestMs(), player.LongestMs() / floor, floor, player.LongestStep(),
            ActiveSceneName());
        fmt::print("Most memory held resident meanwhile: {:.1f} MB{}\n", peakMb,
                   draw && !Brief() ? " (aim 200, drawn at 1080 x 1920, in a run of its own)" : "");
        fmt::print("  longest by the wall, beside the floor, and on the game's thread; most memory resident\n");
        for (const TimedPlayer::Step& step : player.LongestByStep()) {
            fmt::print("  {:6.1f} ms {:5.2f} x {:6.1f} ms  {:6.1f} MB  {}\n", step.longestMs, step.longestMs / floor,
                       step.longestThreadMs, step.peakMb, step.name);
        }
    }
}
BENCHMARK(LongestFrameOnARoute)->Arg(0)->ArgName("drawn")->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(LongestFrameOnARoute)->Arg(1)->ArgName("drawn")->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lumi
