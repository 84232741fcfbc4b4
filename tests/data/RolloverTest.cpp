#include "data/player/PlayerDataModule.h"
#include "engine/platform/Clock.h"
#include "engine/scene/Scene.h"
#include "support/GameTest.h"

// The daily and weekly sets of tasks and the sign-in window, carried over restarts and rolled over by the UTC day,
// the week and the turn of the year.

namespace lumi {
namespace {

struct RolloverTest : GameTest {
    /// Ends the game and starts it again at that UTC time, on the loading screen.
    void RestartAt(DateTime utc) {
        Quit();
        options.now = utc;
        Launch();
        for (const char* name : {"Home", "CrossGame"}) RegisterScene(name, [](Node&) {});
        Wait(0.1);
    }

    static PlayerDataModule& Player() { return PlayerDataModule::Instance(); }
    static int Progress(TaskType type) { return Player().GetTaskBean(type).Progress; }
};

TEST_F(RolloverTest, TasksKeepTheirDayAndTheirWeek) {
    RestartAt({2026, 12, 22, 10});  // A Tuesday.
    Player().UpdateTaskPair(TaskType::DailyTaskLevel, 3);

    RestartAt({2026, 12, 22, 23, 59});
    EXPECT_EQ(Progress(TaskType::DailyTaskLevel), 3);

    RestartAt({2026, 12, 23, 0, 1});
    EXPECT_EQ(Progress(TaskType::DailyTaskLevel), 0);
    EXPECT_EQ(Progress(TaskType::WeekTaskLevel), 3);

    // Within one run too: the first count of a new day starts the new set.
    Player().UpdateTaskPair(TaskType::DailyTaskLevel, 2);
    Run::Get<Clock>().SetUtc(DateTime(2026, 12, 24, 0, 1));
    Player().UpdateTaskPair(TaskType::DailyTaskLevel, 1);
    EXPECT_EQ(Progress(TaskType::DailyTaskLevel), 1);
    EXPECT_EQ(Progress(TaskType::WeekTaskLevel), 6);

    RestartAt({2026, 12, 26, 22});  // Saturday: still the same week.
    EXPECT_EQ(Progress(TaskType::WeekTaskLevel), 6);
    RestartAt({2026, 12, 27, 9});  // Sunday starts the next.
    EXPECT_EQ(Progress(TaskType::WeekTaskLevel), 0);

    // A week that spans the turn of the year ends with the old year.
    Player().UpdateTaskPair(TaskType::DailyTaskLevel, 4);
    RestartAt({2026, 12, 31, 12});
    EXPECT_EQ(Progress(TaskType::WeekTaskLevel), 4);
    RestartAt({2027, 1, 1, 12});
    EXPECT_EQ(Progress(TaskType::WeekTaskLevel), 0);
}

TEST_F(RolloverTest, TheSignInWindowHoldsSevenDays) {
    RestartAt({2026, 12, 20, 10});
    Player().UpdateSignIn();
    EXPECT_FALSE(Player().CheckTodayIsSigned());
    Player().SignIn();
    EXPECT_TRUE(Player().CheckTodayIsSigned());

    RestartAt({2026, 12, 22, 10});  // A day missed skips no cell.
    Player().UpdateSignIn();
    EXPECT_FALSE(Player().CheckTodayIsSigned());
    Player().SignIn();
    EXPECT_EQ(Player().SignedCount(), 2);

    RestartAt({2026, 12, 21, 10});  // The clock set back counts as signed.
    EXPECT_TRUE(Player().CheckTodayIsSigned());

    RestartAt({2026, 12, 27, 10});  // The eighth day starts a new window.
    Player().UpdateSignIn();
    EXPECT_EQ(Player().SignedCount(), 0);
    EXPECT_EQ(Player().SignInStartDay(), DateTime(2026, 12, 27).DayOfYear());

    RestartAt({2027, 1, 1, 10});  // The window of late December ends with the year.
    Player().UpdateSignIn();
    EXPECT_EQ(Player().SignInStartDay(), 1);
}

TEST_F(RolloverTest, DamagedStoredStateReadsAsDefaultsAndSumsStopAtTheLimit) {
    Store("CurrentLevel", "twelve");
    Store("TaskDailyState1", "not a table");
    Store("PlayerMoney", 2'147'483'600);
    RestartAt({2026, 12, 22, 10});
    EXPECT_EQ(Player().CurrentLevel(), "1");
    EXPECT_EQ(Progress(TaskType::DailyTaskLevel), 0);
    Player().UpdateMoney(1000, ResourceType::Reward, true, "Test");
    EXPECT_EQ(Player().Money(), 2'147'483'647);
    Player().UpdateTaskPair(TaskType::DailyTaskLevel, 1);

    RestartAt({2026, 12, 22, 11});
    EXPECT_EQ(Progress(TaskType::DailyTaskLevel), 1);
    EXPECT_EQ(Player().Money(), 2'147'483'647);
}

}  // namespace
}  // namespace lumi
