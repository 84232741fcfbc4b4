/*
 * Measures a frame in which a held pointer circles over the largest word search board.
 * LargestSearchLevel picks the level, and SearchDragFrame enters it through a scripted game and
 * finds the words before it presses the pointer. All of that runs ahead of the benchmark loop, so
 * the library's timing leaves it out.
 */
#include <benchmark/benchmark.h>

#include "Floor.h"

#include "data/levels/DataModule.h"
#include "data/player/PlayerDataModule.h"
#include "frame/game/GameManager.h"
#include "support/SearchPlayer.h"
#include "support/TempFolder.h"

namespace lumi {
namespace {

// Asks for levels by rising index until one comes back empty, so a gap in the indices would end
// the search early. With no level at all the result is 0.
int LargestSearchLevel() {
    int largest = 0;
    std::size_t mostCells = 0;
    for (int index = 0; const auto level = DataModule::Instance().GetSearchLevel(index); ++index) {
        const std::size_t cells = level->AllLetterDataDic.size() + level->AllAnswerDataDic.size();
        // On a tie the lower index stays.
        if (cells <= mostCells) continue;
        mostCells = cells;
        largest = index;
    }
    return largest;
}

/// A frame of a drag that circles over the largest board, with all its words but one found.
void SearchDragFrame(benchmark::State& state, bool draw) {
    const TempFolder folder;
    ScriptedGame script({.dataDir = folder.Path()});
    script.Wait(4);
    PlayerDataModule::Instance().SetCurrentSearchLevel(LargestSearchLevel());
    GameManager::Instance()->DirectToActivityScene(ActivityType::WordSearch);
    script.Wait(2);

    const auto game = SearchGame::SearchGame::Instance();
    const auto words = game->GameLevel().AllAnswerDataDic.Keys();
    // The first key is skipped and so stays unfound; the list must hold at least one.
    for (const std::string& word : std::span(words).subspan(1)) DragSearchWord(script, word);
    const Vector2 middle = WindowRectOf(game->CellAt(game->GameLevel().Size / 2).GetNode()).Center();
    script.Down(middle);
    script.Wait(3, draw);

    float angle = 0;
    FrameTimer timer(draw);
    for (auto _ : state) {
        script.Move(middle + DirectionAt(angle += 5) * 400.0f);
        if (draw) script.Frame(true);
        timer.EndFrame();
    }
    timer.Report(state, "word search, largest, drag", script.DrawCalls());
}
BENCHMARK_CAPTURE(SearchDragFrame, undrawn, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SearchDragFrame, drawn, true)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace lumi
