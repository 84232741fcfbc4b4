#include <benchmark/benchmark.h>

#include "Floor.h"

#include "data/levels/DataModule.h"
#include "data/player/PlayerDataModule.h"
#include "frame/define/GameDefine.h"
#include "frame/game/GameManager.h"
#include "support/SwipePlayer.h"
#include "support/TempFolder.h"

namespace lumi {
namespace {

/// The level with the most letters.
int LargestSwipeLevel() {
    int largest = 0;
    std::size_t mostLetters = 0;
    for (int index = 0; const ThemeLevel* level = DataModule::Instance().GetSwipeLevel(index); ++index) {
        std::size_t letters = 0;
        for (const std::string& answer : level->GetAnswerList()) letters += answer.size();
        if (letters <= mostLetters) continue;
        mostLetters = letters;
        largest = index;
    }
    return largest;
}

/// A frame of a swipe that runs back and forth along the bottom row of the largest wall.
void SwipeDragFrame(benchmark::State& state, bool draw) {
    const TempFolder folder;
    ScriptedGame script({.dataDir = folder.Path()});
    script.Wait(4);
    GameDefine::GuideSwipeLevel.Set(true);
    PlayerDataModule::Instance().SetCurrentSwipeLevel(LargestSwipeLevel());
    GameManager::Instance()->DirectToActivityScene(ActivityType::WordSwipe);
    script.Wait(3);

    std::vector<Vector2> row;
    for (int x = 0; x < SwipeGame::SwipeGame::Instance()->History().WidthMaxNum; ++x) {
        try {
            row.push_back(SwipeTileCenter({x, 0}));
        } catch (const std::exception&) {
            break;
        }
    }
    script.Down(row.front());
    script.Wait(1, draw);
    std::size_t step = 0;
    FrameTimer timer(draw);
    for (auto _ : state) {
        const std::size_t place = step++ % (2 * row.size());
        script.Move(row[place < row.size() ? place : 2 * row.size() - 1 - place]);
        if (draw) script.Frame(true);
        timer.EndFrame();
    }
    timer.Report(state, "swipe, largest wall, drag", script.DrawCalls());
}
BENCHMARK_CAPTURE(SwipeDragFrame, undrawn, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SwipeDragFrame, drawn, true)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace lumi
