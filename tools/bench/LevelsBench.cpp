#include <benchmark/benchmark.h>
#include <fmt/ranges.h>

#include <cstdio>

#include "Brief.h"
#include "Player.h"
#include "crossword/WordRegionBase.h"
#include "data/player/PlayerDataModule.h"
#include "drive/Look.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/Scene.h"
#include "frame/game/GameManager.h"
#include "support/Memory.h"
#include "support/TempFolder.h"

namespace lumi {
namespace {

constexpr int kReportEvery = 50;

/// Plays 500 crossword levels by pointer and prints the live nodes, tweens, routines and listeners as it goes, with
/// the peak resident memory. Drawn, each level's first board frame is drawn, so that its pictures are held as in play.
/// Aims: no count grows, and at most 250 MB.
void PlayFiveHundredLevels(benchmark::State& state) {
    for (auto _ : state) {
        const TempFolder folder;
        TimedPlayer player({.dataDir = folder.Path(), .prepare = [] { Prefs().SetString("CurrentLevel", "2"); }},
                           false);
        player.Wait(4);
        player.CloseDialogs();
        GameManager::Instance()->DirectToGame(GameType::CrossMode, "", true);
        LiveCounts first;
        LiveCounts last;
        int played = 0;
        for (const int levels = Brief() ? 3 : 500; played < levels; ++played) {
            player.Script().Frame(false);
            if (state.range(0) != 0) player.Script().DrawWhole();
            if (played % kReportEvery == 0) {
                last = CountLive();
                if (played == 0) first = last;
                fmt::print(
                    "level {:4}: {:5} nodes {:4} tweens {:4} routines {:4} listeners, {:.0f} MB, peak {:.0f} MB\n",
                    PlayerDataModule::Instance().CurrentLevel(), last.nodes, last.tweens, last.routines, last.listeners,
                    ResidentMb(), PeakResidentMb());
                std::fflush(stdout);
            }
            if (!player.FinishCrossLevel()) {
                const auto& board = WordRegionBase::Instance();
                fmt::print("level {} did not end: scene {}, dialogs {}, board state {}\n",
                           PlayerDataModule::Instance().CurrentLevel(), ActiveSceneName(),
                           fmt::join(OpenDialogs(), " "), board ? static_cast<int>(board->CurGameState) : -1);
                state.SkipWithError("a level did not end");
                break;
            }
        }
        last = CountLive();
        fmt::print(
            "after {} levels: {} nodes {} tweens {} routines {} listeners (at the first: {} {} {} {}), peak {:.0f} "
            "MB (aim 250)\n",
            played, last.nodes, last.tweens, last.routines, last.listeners, first.nodes, first.tweens, first.routines,
            first.listeners, PeakResidentMb());
        state.counters["levels"] = played;
        state.counters["nodes"] = last.nodes;
        state.counters["tweens"] = last.tweens;
        state.counters["routines"] = last.routines;
        state.counters["listeners"] = last.listeners;
        state.counters["peak_mb"] = PeakResidentMb();
    }
}
// Undrawn too, to tell what the drawing holds from what the game does.
BENCHMARK(PlayFiveHundredLevels)->Arg(0)->ArgName("drawn")->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(PlayFiveHundredLevels)->Arg(1)->ArgName("drawn")->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace lumi
