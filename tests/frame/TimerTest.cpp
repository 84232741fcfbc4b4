/*
 * Runs a timer on its own scene node and counts its callbacks in runs as test time passes. Start
 * sets the timer and plays it at once.
 */
#include "frame/timer/Timer.h"
#include "support/EngineTest.h"

namespace lumi {
namespace {

struct TimerTest : EngineTest {
    void Start(float time, int loop, bool needDestroy = false) {
        timer->SetTimer(time, Action::Unowned([this] { ++runs; }), needDestroy, loop);
        timer->Play();
    }

    Ref<Timer> timer = CreateTimer(SceneRoot().AddChild("Timer"));
    int runs = 0;
};

TEST_F(TimerTest, RunsAsOftenAsAskedAndThenRemovesItself) {
    Start(0.5f, 3, true);
    Wait(1.25f);
    EXPECT_EQ(runs, 2);
    Wait(2);
    EXPECT_EQ(runs, 3);
    // The Ref turns empty once the timer has destroyed itself.
    EXPECT_FALSE(timer);
}

TEST_F(TimerTest, RestartResumesAPausedTimerAndRevivesOneThatWasHidden) {
    Start(1, Timer::kEndless);
    Wait(0.5f);
    timer->Pause();
    Wait(2);
    // The second is counted afresh: had the first 0.5 s been kept, 0.75 s more would have run the
    // action.
    timer->Restart();
    Wait(0.75f);
    EXPECT_EQ(runs, 0);

    timer->SetActive(false);
    timer->SetActive(true);
    timer->Restart();
    Wait(1.25f);
    EXPECT_EQ(runs, 1);
}

TEST_F(TimerTest, AnEndlessTimerOfNoLengthLetsTheFrameEnd) {
    // It runs once on Play and then once a frame, without looping inside one frame.
    Start(-1, Timer::kEndless);
    EXPECT_EQ(runs, 1);
    Frame();
    EXPECT_EQ(runs, 2);
}

}  // namespace
}  // namespace lumi
