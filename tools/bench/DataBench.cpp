#include <benchmark/benchmark.h>

#include "data/assets/DataManager.h"
#include "data/database/SqliteDatabase.h"
#include "data/levels/DataModule.h"
#include "engine/core/Resources.h"
#include "engine/core/Run.h"
#include "server/PlayerStore.h"
#include "support/TempFolder.h"

// Level data, the dictionary and the server's rank lists.

namespace lumi {
namespace {

/// The main, daily and event levels, from their files to the records the game plays.
void LoadAllLevelData(benchmark::State& state) {
    const TempFolder folder;
    for (auto _ : state) {
        const Run run;
        Run::Get<Resources>() = {Resources::DefaultGameData(), folder.Path()};
        DataManager::LoadGameData();
        benchmark::DoNotOptimize(DataModule::Instance().IsFilled());
    }
}
BENCHMARK(LoadAllLevelData)->Unit(benchmark::kMillisecond)->UseRealTime();

/// One word looked up on the dictionary's worker, and the answer handed back.
void LookUpAWord(benchmark::State& state) {
    SqliteDatabase dictionary(Resources::DefaultGameData() / "db/config.db");
    const std::vector<SqlValue> words = {"HOUSE", "GARDEN", "QZXV", "LANTERN"};
    std::size_t next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            dictionary.ExcuteSql("SELECT definition FROM dict_extra WHERE word = ?", {words[next++ % words.size()]}));
    }
}
BENCHMARK(LookUpAWord)->Unit(benchmark::kMicrosecond)->UseRealTime();

/// The all-time and the weekly list, asked of a server that holds 100,000 players. A set number of rounds, since
/// filling the store takes seconds and the library would fill it anew for each of its trials.
void RankAmongAHundredThousand(benchmark::State& state) {
    const int kPlayers = static_cast<int>(state.range(1));
    const Run run;
    const TempFolder folder("/var/tmp");
    server::PlayerStore store(folder.Path() / "players.db");
    const DateTime day(2026, 3, 4);
    store.InTransaction([&] {
        for (int index = 0; index < kPlayers; ++index) {
            server::Player player = store.FindOrAdd("role" + std::to_string(index));
            player.name = "Player " + std::to_string(index);
            player.score = (index * 7919) % 50'000;
            store.Save(player);
            store.RaiseDayScore(player.uid, day, (index * 104'729) % 3000);
        }
    });
    const server::Player self = *store.Find(kPlayers / 2);
    const bool weekly = state.range(0) == 1;
    for (auto _ : state) {
        benchmark::DoNotOptimize(weekly ? store.RankWeek(self, day) : store.RankAll(self));
    }
    state.SetLabel(weekly ? "week" : "all time");
}
BENCHMARK(RankAmongAHundredThousand)
    ->Args({0, 100'000})
    ->Args({1, 100'000})
    ->Iterations(50)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
}  // namespace lumi
