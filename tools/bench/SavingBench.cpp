#include <benchmark/benchmark.h>

#include "engine/platform/Preferences.h"
#include "support/TempFolder.h"

namespace lumi {
namespace {

constexpr const char* kOnDisk = "/var/tmp";

/// About what a player of some months has stored.
void FillLikeALongGame(Preferences& prefs) {
    for (int key = 0; key < 2000; ++key) prefs.SetString("letters" + std::to_string(key), "0|1|2|3|4|5");
    prefs.Sync();
}

/// The frame in which a hint is bought: the coins, two counters and the level's progress.
void SaveAFrame(benchmark::State& state) {
    const TempFolder folder(kOnDisk);
    Preferences prefs(folder.Path());
    FillLikeALongGame(prefs);
    int frame = 0;
    for (auto _ : state) {
        for (const char* key : {"PlayerMoney", "ConsumeMoneyNum", "WantPropNum"}) prefs.SetInt(key, ++frame);
        prefs.SetString("LevelHistoryStr", std::string(1000, 'x') + std::to_string(frame));
        prefs.Commit();
    }
}
BENCHMARK(SaveAFrame)->Unit(benchmark::kMicrosecond)->UseRealTime();

/// The commit before the store hears of a delivery, which waits for the disk.
void SaveADelivery(benchmark::State& state) {
    const TempFolder folder(kOnDisk);
    Preferences prefs(folder.Path());
    FillLikeALongGame(prefs);
    int delivery = 0;
    for (auto _ : state) {
        prefs.SetInt("PlayerMoney", ++delivery);
        prefs.SetString("DeliveredTransactions", "local-" + std::to_string(delivery));
        prefs.CommitToDisk();
    }
}
BENCHMARK(SaveADelivery)->Unit(benchmark::kMillisecond)->UseRealTime();

void SaveAtAPause(benchmark::State& state) {
    const TempFolder folder(kOnDisk);
    Preferences prefs(folder.Path());
    FillLikeALongGame(prefs);
    int pause = 0;
    for (auto _ : state) {
        prefs.SetInt("PlayerMoney", ++pause);
        prefs.Sync();
    }
}
BENCHMARK(SaveAtAPause)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace lumi
