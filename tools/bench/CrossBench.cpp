#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include "Floor.h"

#include "crossword/WordRegion.h"
#include "crossword/wheel/LineDrawer.h"
#include "data/levels/DataModule.h"
#include "data/player/PlayerDataModule.h"
#include "frame/game/GameManager.h"
#include "support/CrossPlayer.h"
#include "support/TempFolder.h"

namespace lumi {
namespace {

constexpr std::size_t kAnswers = 14;

/// The first main level with that many answers.
std::string LevelWithAnswers(std::size_t answers) {
    for (int id = 1; id <= 6361; ++id) {
        const GameLevel& level = DataModule::Instance().GetGameLevel(std::to_string(id));
        const auto layout = DataModule::GetAnswerLayout(level.answerLayout);
        if (layout && layout->GetAnswerInfos().size() == answers) return level.level;
    }
    return "1";
}

/// The board of a 14-answer level, in play, with the first guide and the pop-ups out of the way.
struct CrossBoard {
    TempFolder folder;
    ScriptedGame script{{.dataDir = folder.Path()}};
    std::string level;

    CrossBoard() {
        script.Wait(4);
        level = LevelWithAnswers(kAnswers);
        PlayerDataModule::Instance().SetCurrentLevel(level);
        GameManager::Instance()->DirectToGame(GameType::CrossMode, "", true);
        script.Wait(5);
        for (int tries = 0; tries < 3 && !OpenDialogs().empty(); ++tries) {
            script.Back();
            script.Wait(1);
        }
    }
};

/// A frame of a swipe that circles over the wheel, selecting and taking back letters.
void CrossSwipeFrame(benchmark::State& state, bool draw) {
    CrossBoard board;
    const Pan& pan = CrossPlay::Board().GetPan();
    const Rect wheel = WindowRectOf(pan.GetNode());
    board.script.Down(WindowRectOf(pan.Letters().front()->GetNode()).Center());
    board.script.Wait(0.5, draw);
    float angle = 90;
    FrameTimer timer(draw);
    for (auto _ : state) {
        board.script.Move(wheel.Center() + DirectionAt(angle += 7) * ((wheel.max.x - wheel.min.x) * 0.33f));
        if (draw) board.script.Frame(true);
        timer.EndFrame();
    }
    timer.Report(state, "crossword, 14 answers, swipe", board.script.DrawCalls());
    state.SetLabel(fmt::format("level {}, state {}, {} letters held", board.level,
                               static_cast<int>(CrossPlay::Board().CurGameState),
                               LineDrawer::Instance()->CurrentIndexes().size()));
}
BENCHMARK_CAPTURE(CrossSwipeFrame, undrawn, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CrossSwipeFrame, drawn, true)->Unit(benchmark::kMillisecond)->UseRealTime();

/// Building the level's board, wheel and saved progress anew, as the next level does.
void CrossBuildLevel(benchmark::State& state) {
    CrossBoard board;
    auto& region = dynamic_cast<WordRegion&>(CrossPlay::Board());
    for (auto _ : state) {
        region.LoadNextLevel();
        state.PauseTiming();
        board.script.Wait(1);
        state.ResumeTiming();
    }
    state.SetLabel("level " + board.level);
}
BENCHMARK(CrossBuildLevel)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lumi
