#include <benchmark/benchmark.h>

#include "drive/ScriptedGame.h"
#include "sdk/local/ReportFile.h"
#include "services/analytics/AnalyticsManager.h"
#include "support/TempFolder.h"

namespace lumi {
namespace {

/// What one report costs the frame that sends it: five back ends, each writing to its buffered file, which now and
/// then goes to the disk and, when full, makes way for a new one.
void SendReport(benchmark::State& state) {
    const TempFolder folder;
    ScriptedGame script({.dataDir = folder.Path()});
    script.Wait(3);
    AnalyticsManager& analytics = AnalyticsManager::Instance();
    for (auto _ : state) analytics.SendEvent(AnalyticsEvents::Play_CrossGame_Level, "12");
}
BENCHMARK(SendReport)->Unit(benchmark::kMicrosecond);

void SendRevenueReport(benchmark::State& state) {
    const TempFolder folder;
    ScriptedGame script({.dataDir = folder.Path()});
    script.Wait(3);
    AnalyticsManager& analytics = AnalyticsManager::Instance();
    for (auto _ : state) analytics.SendEvent(AnalyticsEvents::UserRevenueAll, RevenueParameters(0.0123));
}
BENCHMARK(SendRevenueReport)->Unit(benchmark::kMicrosecond);

/// One stand-in's share.
void WriteReportLine(benchmark::State& state) {
    const TempFolder folder;
    ReportFile file(folder.Path() / "reports.jsonl");
    std::int64_t seconds = 0;
    for (auto _ : state) file.Write(++seconds / 100, "event", "Play_CrossGame_Level", {{"param", "12"}});
}
BENCHMARK(WriteReportLine)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace lumi
