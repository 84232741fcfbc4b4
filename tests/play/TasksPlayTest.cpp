/*
 * Plays the task panel from the home screen: progress is written straight into the player's data,
 * while claims, chests and tabs are worked by taps. A test starts its player first, then changes
 * task data, and then opens the panel and compares its texts and marks with the player's coins and
 * pass. Experience from a claimed task counts towards both the chest bar and the word pass.
 */
#include "economy/tasks/TaskPanel.h"
#include "engine/platform/Clock.h"
#include "frame/prefs/PlayerPrefsUtil.h"
#include "play/LiveTest.h"
#include "support/Contrast.h"

namespace lumi {
namespace {

class TasksPlay : public LiveTest {
public:
    /// Finishes the first daily tasks, worth 10, 15, 15 and 15 experience.
    static void FinishTasks(int count) {
        // Progress rises by the task's whole limit, so a task of several steps is finished by one
        // call. With a count of 4 the tests claim three rows for 10 + 15 + 15 = 40 and still have
        // a fourth, worth 15, ready to claim.
        for (int index = 0; index < count; ++index) {
            const TaskType type = TaskAt(index, true);
            Player().UpdateTask(type, Player().GetTaskBean(type).Limit);
        }
    }

    void Claim(std::string_view row) {
        // On an unfinished task the same button leads to the place where it is played, so the
        // caption is checked before the tap.
        EXPECT_EQ(TextOf(std::string(row) + "/CompleteButton/Text"), "CLAIM");
        Tap(std::string(row) + "/CompleteButton");
    }
};

TEST_F(TasksPlay, CollectedTasksFillTheBarOpenAChestOnceAndRaiseThePass) {
    StartPlayer();
    FinishTasks(4);
    OpenFromHome("TaskBtn", TaskPanel::kPath);
    EXPECT_EQ(TextOf("m_HintTask/Progress/ProgressText"), "2/2");

    for (const auto* row : {"m_LevelTask", "m_DailyLevelTask", "m_EnergyTask"}) Claim(row);
    Wait(2);
    EXPECT_EQ(TextOf("CurExp"), "40");
    EXPECT_TRUE(Find("m_LevelTask/RewardedMark").ActiveInHierarchy());
    EXPECT_FALSE(Find("m_LevelTask").Find("CompleteButton")->ActiveSelf());

    const int coins = Player().Money();
    TapQuickly("Reward1/Chest/Btn", 4);
    Wait(1);
    EXPECT_TRUE(Shows("ShowGetReward/Rect"));
    EXPECT_EQ(TextOf("ShowGetReward/Rect/Text"), "+15 Coins");
    EXPECT_EQ(Player().Money(), coins + 15);
    EXPECT_EQ(PlayerPrefsUtil::GetIntList("TaskDailyReward"), std::vector<int>{1});

    Tap("ShowGetReward/Rect/CollectBtn");
    EXPECT_FALSE(Shows("ShowGetReward/Rect"));
    // The chest is already open, so further taps must leave the coins at the one payment of 15.
    for (int i = 0; i < 3; ++i) Tap("Reward1/Chest/Btn");
    EXPECT_EQ(Player().Money(), coins + 15);

    // The chest of 70 shows what it holds instead.
    Tap("Reward2/Chest/Btn");
    EXPECT_TRUE(Shows("ShowReward/Icons/Coin"));
    EXPECT_FALSE(Shows("ShowReward/Icons/Hint"));

    EXPECT_EQ(Player().WordPassCurrentLevel(), 0);
    EXPECT_EQ(TextOf("m_HintTask/CompleteButton/Text"), "CLAIM");
    // The fourth claim makes 40 + 15 = 55 experience: one pass level for 50, with 5 left over. A
    // second payment from the quick taps would leave more than 5.
    TapQuickly("m_HintTask/CompleteButton", 3);
    Wait(0.5);
    EXPECT_EQ(Player().WordPassCurrentLevel(), 1);
    EXPECT_EQ(Player().WordPassCurrentExp(), 5);

    Tap("CloseBtn", 1);
    EXPECT_FALSE(IsOpen(TaskPanel::kPath));
}

TEST_F(TasksPlay, TheCloseButtonComesAfterTheShowAndLeavesBeforeTheClose) {
    for (const auto& [width, height] : kLookSizes) {
        const TempFolder player;
        NewPlayerAt(player, {width, height});
        StartPlayer();
        // No wait follows the tap, so the panel is caught while it is still opening.
        Tap("TaskBtn", 0);
        ASSERT_TRUE(WaitUntil([this] { return IsOpen(TaskPanel::kPath); }, 2));
        ExpectCloseButtonAroundTheAnimations(*All<TaskPanel>().at(0), "Content/CloseBtn", TaskPanel::kPath, width);
        Quit();
    }
}

TEST_F(TasksPlay, TheWeeklyTabShowsItsOwnTasksAndRedDot) {
    StartPlayer();
    // Fills the weekly task before the panel opens, so the red dot is there from the start.
    // Looking at the tab clears it, even before the reward is claimed.
    Player().UpdateTask(TaskType::WeekTaskDailyReward, 5);
    OpenFromHome("TaskBtn", TaskPanel::kPath);
    EXPECT_TRUE(Shows("WeeklyMark"));
    EXPECT_EQ(TextOf("m_DailyRewardTask/Text"), "Get Daily Reward");

    Tap("WeeklyTabBtn");
    EXPECT_EQ(TextOf("m_DailyRewardTask/Text"), "Get 5 Daily Reward");
    EXPECT_FALSE(Shows("WeeklyMark"));
    EXPECT_EQ(TextOf("Reward3/Chest/Target/TargetText"), "160");
    Claim("m_DailyRewardTask");
    Tap("DailyTabBtn");
    EXPECT_FALSE(Shows("WeeklyMark"));
}

// A player started at 15 is still short of both locks, the one at 15 levels and the one at 25.
TEST_F(TasksPlay, LockedGoesKeepThePanelOpenWithTheirMessage) {
    StartPlayer(15);
    OpenFromHome("TaskBtn", TaskPanel::kPath);
    Tap("m_DailyLevelTask/CompleteButton");
    EXPECT_TRUE(ShowsText("Open daily mode after passing 15 levels"));
    ScrollDown();
    Tap("m_EventLevelsTask/CompleteButton");
    EXPECT_TRUE(ShowsText("Open event puzzle after passing 25 levels"));
    EXPECT_TRUE(IsOpen(TaskPanel::kPath));

    Tap("m_DailyRewardTask/CompleteButton", 1.5);
    EXPECT_FALSE(IsOpen(TaskPanel::kPath));
    EXPECT_TRUE(IsOpen("Prefabs/WeeklySignInPanel"));
}

TEST_F(TasksPlay, ANewDayWhileThePanelIsOpenPaysNothingForYesterday) {
    // Half a minute before midnight: the tasks are finished and claimed on the 2nd, and the chest
    // is left unopened until the 3rd.
    options.now = DateTime(2026, 3, 2, 23, 59, 30);
    StartPlayer();
    FinishTasks(4);
    OpenFromHome("TaskBtn", TaskPanel::kPath);
    for (const auto* row : {"m_LevelTask", "m_DailyLevelTask", "m_EnergyTask"}) Claim(row);
    Wait(2);
    const Vector2 chest = CenterOf(Find("Reward1/Chest/Btn"));

    ASSERT_TRUE(WaitUntil([] { return UtcNow().Day() == 3; }, 30));
    Wait(1.5);
    const int coins = Player().Money();
    const int exp = Player().WordPassCurrentExp();
    // Yesterday's 40 would have opened this chest. The new day starts from 0, so the tap may only
    // show what the chest holds.
    TapAt(chest);
    Wait(1);
    EXPECT_EQ(Player().Money(), coins);
    EXPECT_EQ(Player().WordPassCurrentExp(), exp);
    EXPECT_EQ(TextOf("CurExp"), "0");
    EXPECT_EQ(TextOf("m_HintTask/Progress/ProgressText"), "0/2");
    EXPECT_FALSE(Shows("ShowGetReward/Rect"));
    EXPECT_TRUE(Shows("ShowReward"));
}

}  // namespace
}  // namespace lumi
