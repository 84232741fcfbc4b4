/*
 * Drives the player module through event runs under a clock that the tests set, and reads back
 * what it offers next. The fixture launches a new game on Sunday 2026-03-01 at 10:00 UTC, so an
 * expected opening hangs on that weekday until a test moves the clock. The module is a singleton
 * that holds runs, levels and task counts, so the steps inside a test build on each other: a run
 * is started, its levels are passed, it is confirmed, and then the next opening is read.
 */
#include "data/player/PlayerDataModule.h"
#include "engine/platform/Clock.h"
#include "engine/scene/Scene.h"
#include "frame/prefs/PlayerPrefsUtil.h"
#include "support/GameTest.h"

// Which events are open on which UTC day, how many runs a day allows, and what the first check of a new day does.

namespace lumi {
namespace {

struct EventScheduleTest : GameTest {
    // The start time has to be in the options before Launch, since the game is started from them.
    // Both scenes get empty builders, so entering one builds nothing.
    EventScheduleTest() {
        options.now = DateTime(2026, 3, 1, 10);  // A Sunday.
        Launch();
        for (const char* name : {"Home", "CrossGame"}) RegisterScene(name, [](Node&) {});
        Wait(0.1);
    }

    static PlayerDataModule& Player() { return PlayerDataModule::Instance(); }
    static void SetUtc(DateTime utc) { Run::Get<Clock>().SetUtc(utc); }

    // Gathers the return value and both out-parameters of CheckActivityIsOpening, so that one
    // comparison covers the whole answer. While a run is under way isContinue is true and
    // remainTimes no longer counts that run, as in {Attempt, 0, true}.
    struct Opening {
        AttemptType type;
        int remainTimes;
        bool isContinue;
        bool operator==(const Opening&) const = default;
    };
    static Opening OpeningOf(ActivityType type) {
        Opening opening{};
        opening.type = Player().CheckActivityIsOpening(type, opening.remainTimes, opening.isContinue);
        return opening;
    }

    static void PassLevels(ActivityType type, int levels) {
        for (int level = 0; level < levels; ++level) Player().ActivityCompleteLevel(type);
    }
};

TEST_F(EventScheduleTest, AFreeRunComesFirstThenOneAfterAVideoThenNone) {
    constexpr auto kSearch = ActivityType::WordSearch;
    const int tasks = Player().GetTaskBean(TaskType::DailyTaskEventLevels).Progress;
    EXPECT_EQ(OpeningOf(kSearch), (Opening{AttemptType::Attempt, 1, false}));
    Player().StartActivity(kSearch, AttemptType::Attempt);
    EXPECT_EQ(OpeningOf(kSearch), (Opening{AttemptType::Attempt, 0, true}));

    // A run short of its goal is not closed.
    PassLevels(kSearch, 2);
    // The goal is three levels. After two, confirming leaves the count at 2; after the third it
    // sets the count back to 0 and adds one to the daily event task.
    Player().ConfirmActivityComplete(kSearch);
    EXPECT_EQ(Player().GetActivityPassLevel(kSearch), 2);
    PassLevels(kSearch, 1);
    Player().ConfirmActivityComplete(kSearch);
    EXPECT_EQ(Player().GetActivityPassLevel(kSearch), 0);
    EXPECT_EQ(Player().GetTaskBean(TaskType::DailyTaskEventLevels).Progress, tasks + 1);
    EXPECT_EQ(OpeningOf(kSearch), (Opening{AttemptType::AdReward, 1, false}));

    Player().StartActivity(kSearch, AttemptType::AdReward);
    EXPECT_EQ(OpeningOf(kSearch), (Opening{AttemptType::AdReward, 0, true}));
    PassLevels(kSearch, 3);
    Player().ConfirmActivityComplete(kSearch);
    EXPECT_EQ(OpeningOf(kSearch), (Opening{AttemptType::None, 0, false}));
    // A start with None is not counted, so the stored number stays at the two real runs of the
    // day.
    Player().StartActivity(kSearch, AttemptType::None);
    EXPECT_EQ(PlayerPrefsUtil::GetInt("WordSearch_ActivityAttemptCount"), 2);

    // The line event is never open.
    EXPECT_EQ(OpeningOf(ActivityType::WordLine), (Opening{AttemptType::None, 0, false}));
    // Begins as true, so the false expected below can only have been written by the call. A date
    // comes back even so, one week after the current day.
    bool isOpen = true;
    EXPECT_EQ(PlayerDataModule::GetActivityStartDate(ActivityType::WordLine, isOpen), DateTime(2026, 3, 8));
    EXPECT_FALSE(isOpen);
}

TEST_F(EventScheduleTest, EachEventOpensOnItsOwnWeekdays) {
    const struct {
        DateTime now;
        ActivityType type;
        bool isOpenToday;
        // The first opening day after the current one, at midnight, even when the event is open
        // now. Friday the 6th gives Sunday the 8th, because the search event is closed on
        // Saturday.
        DateTime next;
    } kDays[] = {
        {{2026, 3, 6, 23, 59}, ActivityType::WordSearch, true, {2026, 3, 8}},  // Friday
        {{2026, 3, 1, 0, 0}, ActivityType::WordSearch, true, {2026, 3, 2}},    // Sunday
        {{2026, 3, 2, 12}, ActivityType::WordSearch, true, {2026, 3, 4}},      // Monday
        {{2026, 3, 7, 12}, ActivityType::WordSearch, false, {2026, 3, 8}},     // Saturday
        {{2026, 3, 7, 12}, ActivityType::WordSwipe, true, {2026, 3, 8}},
        {{2026, 3, 2, 12}, ActivityType::WordSwipe, false, {2026, 3, 3}},
    };
    for (const auto& [now, type, isOpenToday, next] : kDays) {
        SCOPED_TRACE(now.ToString() + " " + std::string(NameOf(type)));
        SetUtc(now);
        EXPECT_EQ(OpeningOf(type).type != AttemptType::None, isOpenToday);
        bool isOpen = false;
        EXPECT_EQ(PlayerDataModule::GetActivityStartDate(type, isOpen), next);
        EXPECT_TRUE(isOpen);
    }
}

TEST_F(EventScheduleTest, TheFirstCheckOfADayEndsEveryRunAndMovesPlayedModesOn) {
    Player().SetCurrentSearchLevel(7);
    Player().StartActivity(ActivityType::WordSearch, AttemptType::Attempt);
    Player().SetCurrentSwipeLevel(2999);
    PassLevels(ActivityType::WordSwipe, 1);
    Player().SetCurrentLineLevel(4);

    SetUtc({2026, 3, 1, 23, 59});
    Player().UpdateActivity();
    EXPECT_EQ(Player().CurrentSearchLevel(), 7) << "the same day resets nothing";

    SetUtc({2026, 3, 2, 0, 1});
    Player().UpdateActivity();
    // Search moves from 7 to 9, and swipe comes round from 2999 to 0. Passing one swipe level was
    // enough to count as played, without a call to StartActivity.
    EXPECT_EQ(Player().CurrentSearchLevel(), 9);
    EXPECT_EQ(Player().CurrentSwipeLevel(), 0);
    EXPECT_EQ(Player().CurrentLineLevel(), 4) << "not played the day before";
    EXPECT_EQ(OpeningOf(ActivityType::WordSearch), (Opening{AttemptType::Attempt, 1, false}));
    EXPECT_EQ(Player().GetActivityPassLevel(ActivityType::WordSwipe), 0);

    Player().StartActivity(ActivityType::WordSearch, AttemptType::Attempt);
    // A second check on the same day must leave the new run alone; a repeated reset would offer
    // {Attempt, 1, false} again.
    Player().UpdateActivity();
    EXPECT_EQ(OpeningOf(ActivityType::WordSearch), (Opening{AttemptType::Attempt, 0, true}));
}

}  // namespace
}  // namespace lumi
