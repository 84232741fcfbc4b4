#include <benchmark/benchmark.h>

#include "Floor.h"
#include "crossword/daily/DailyWordRegion.h"
#include "drive/Look.h"
#include "drive/ScriptedGame.h"
#include "economy/shop/ShopPanel.h"
#include "engine/input/InputQueue.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Screen.h"
#include "events/line/LetterCell.h"
#include "events/line/LineGame.h"
#include "frame/dialogs/UIManager.h"
#include "frame/game/GameSceneManager.h"
#include "support/CrossPlayer.h"
#include "support/TempFolder.h"

namespace lumi {
namespace {

/// A player past the events' gate, on the home screen with its pop-ups closed.
struct HomePlayer {
    TempFolder folder;
    ScriptedGame script{{.dataDir = folder.Path(), .prepare = [] { Prefs().SetString("CurrentLevel", "60"); }}};

    HomePlayer() {
        script.Wait(5);
        for (int tries = 0; tries < 5 && !OpenDialogs().empty(); ++tries) {
            script.Back();
            script.Wait(2);
        }
    }

    void Enter(const char* scene) {
        GameSceneManager::Instance().LoadScene(scene);
        script.Wait(3);
    }

    /// One frame an iteration, the pointer held down and moved round a circle.
    void Circle(benchmark::State& state, std::string_view screen, Vector2 centre, float radius, bool draw) {
        auto& input = Run::Get<InputQueue>();
        input.Press(centre + Vector2(radius, 0));
        script.Wait(1, draw);
        float angle = 0;
        FrameTimer timer(draw);
        for (auto _ : state) {
            input.Move(centre + DirectionAt(angle += 7) * radius);
            script.Frame(draw);
            timer.EndFrame();
        }
        timer.Report(state, screen, script.DrawCalls());
    }
};

/// The daily puzzle: its calendar, or the day's board opened by the calendar's play button; a pointer held down circles
/// over the middle of the wheel's place.
void DailyFrame(benchmark::State& state, bool board, bool draw) {
    HomePlayer player;
    player.Enter("DailyGame");
    const auto& daily = dynamic_cast<DailyWordRegion&>(CrossPlay::Board());
    for (const Ref<Node>& node : ActiveNodes()) {
        if (!board || node->Name() != "PlayButton" || !IsShown(*node)) continue;
        player.script.Down(WindowRectOf(*node).Center());
        player.script.Up();
        player.script.Wait(3);
        break;
    }
    if (daily.IsInGame() != board) return state.SkipWithError("the daily board did not open");
    const Rect wheel = WindowRectOf(daily.GetPan().GetNode());
    player.Circle(state, board ? "daily board, mid-swipe" : "daily calendar, pointer moved", wheel.Center(),
                  (wheel.max.x - wheel.min.x) * 0.33f, draw);
}
BENCHMARK_CAPTURE(DailyFrame, undrawn, true, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DailyFrame, drawn, true, true)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(DailyFrame, calendar_drawn, false, true)->Unit(benchmark::kMillisecond)->UseRealTime();

/// The line mode's board, a trace circling over its middle.
void LineFrame(benchmark::State& state, bool draw) {
    HomePlayer player;
    player.Enter("LineGame");
    const auto game = LineGame::LineGame::Instance();
    if (!game) return state.SkipWithError("the line mode did not open");
    Vector2 middle{0};
    int cells = 0;
    for (const auto& [answer, letters] : game->History().LetterDataDict) {
        for (const auto& letter : letters) {
            if (const auto* cell = game->CellAt(letter.Row, letter.Col)) {
                middle += WindowRectOf(cell->GetNode()).Center();
                ++cells;
            }
        }
    }
    if (cells == 0) return state.SkipWithError("the line board is empty");
    middle /= static_cast<float>(cells);
    player.Circle(state, "line board, mid-trace", middle, 250, draw);
}
BENCHMARK_CAPTURE(LineFrame, undrawn, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LineFrame, drawn, true)->Unit(benchmark::kMillisecond)->UseRealTime();

/// The home screen at rest, with its scenery and buttons in motion.
void HomeFrame(benchmark::State& state, bool draw) {
    HomePlayer player;
    player.script.Wait(1, draw);
    FrameTimer timer(draw);
    for (auto _ : state) {
        player.script.Frame(draw);
        timer.EndFrame();
    }
    timer.Report(state, "home", player.script.DrawCalls());
}
BENCHMARK_CAPTURE(HomeFrame, undrawn, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(HomeFrame, drawn, true)->Unit(benchmark::kMillisecond)->UseRealTime();

/// The shop over the home screen, its list dragged up and down.
void ShopFrame(benchmark::State& state, bool draw) {
    HomePlayer player;
    UIManager::Instance().ShowUI(ShopPanel::kPath);
    player.script.Wait(1);
    const Vector2 middle = Screen::WindowSize() / 2.0f;
    player.Circle(state, "shop, list dragged", middle, 300, draw);
}
BENCHMARK_CAPTURE(ShopFrame, undrawn, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ShopFrame, drawn, true)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace lumi
