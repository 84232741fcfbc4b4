/*
 * Times the opening of single dialogs over the home screen of a scripted game. Each iteration
 * shows the dialog and runs one frame, drawn or not, then closes it with the clock stopped, so the
 * next one opens from the same state.
 */
#include <benchmark/benchmark.h>

#include "drive/ScriptedGame.h"
#include "economy/purchase/PurchaseManager.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/Scene.h"
#include "frame/dialogs/UIManager.h"
#include "support/TempFolder.h"

namespace lumi {
namespace {

/// Opening a dialog of the home screen: its template built, shown and through its first frame. The shop holds two
/// live offers, and the sale dialog shows the fullest layout.
void OpenHomeDialog(benchmark::State& state, const char* path, bool draw) {
    const TempFolder folder;
    // The preferences are filled in through the prepare hook, handed over as the game is made, and
    // not once it runs.
    ScriptedGame script({.dataDir = folder.Path(), .prepare = [] {
                             Prefs().SetString("CurrentLevel", "60");
                             Prefs().SetString("show_sale_data_list",
                                               "limit_offer_5,2026-03-04 10:00:00\nlimit_offer_6,2026-03-04 10:00:00");
                         }});
    script.Wait(4);
    auto& ui = UIManager::Instance();
    // Whatever opened by itself during the wait is closed, so that it does not add to the measured
    // frames.
    ui.CloseAllUI();
    script.Wait(1);
    // As a string_view the path is compared by its text; two char pointers would be compared by
    // address.
    const std::string_view dialog = path;
    Params params;
    if (dialog == "Prefabs/SaleDialog") params = {SaleTimeData{"limit_offer_10", LocalNow().AddHours(20)}};
    if (dialog == "Prefabs/PurchaseSuccessPanel") params = {*PurchaseManager::Instance().GetSaleInfo("gift_package_1")};

    for (auto _ : state) {
        ui.ShowUI(path, params);
        script.Frame(draw);
        // Closing and the frame after it are kept out of the figure.
        state.PauseTiming();
        ui.CloseAllUI();
        script.Frame();
        state.ResumeTiming();
    }
}
BENCHMARK_CAPTURE(OpenHomeDialog, shop, "Prefabs/ShopPanel", false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OpenHomeDialog, sale, "Prefabs/SaleDialog", false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OpenHomeDialog, purchase_success, "Prefabs/PurchaseSuccessPanel", false)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OpenHomeDialog, settings, "Prefabs/SettingPanel", false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OpenHomeDialog, rating, "Prefabs/GuideScorePanel", false)->Unit(benchmark::kMillisecond);
// The drawn variants are measured by the wall clock, which also counts time spent waiting outside
// this thread.
BENCHMARK_CAPTURE(OpenHomeDialog, shop_drawn, "Prefabs/ShopPanel", true)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(OpenHomeDialog, sale_drawn, "Prefabs/SaleDialog", true)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace lumi
