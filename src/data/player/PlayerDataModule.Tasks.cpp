/*
 * Keeps a daily and a weekly set of tasks, with the same kinds in the same order, so that one
 * index finds a task in either set and in kKinds. Progress enters through UpdateTask, which first
 * renews a set whose time is over, then saves and raises events. CollectTask turns a finished task
 * into experience, and the collected tasks add up to the progress toward the set's chests. Tasks,
 * end day and claimed chests are stored under separate keys for each set.
 */
#include <fmt/core.h>

#include <algorithm>
#include <bitset>

#include "data/player/Counters.h"
#include "data/player/PlayerDataModule.h"
#include "engine/core/Strings.h"
#include "engine/platform/Clock.h"
#include "frame/bus/EventManager.h"
#include "frame/define/GameDefine.h"
#include "frame/dialogs/UIManager.h"
#include "services/analytics/AnalyticsManager.h"

namespace lumi {
namespace {

constexpr int kDaysInWeek = 7;

struct Goal {
    int limit;
    std::string_view message;
};

// The experience is the same for the daily and the weekly task of a kind; the goals differ.
struct TaskKind {
    int exp;
    Goal daily;
    Goal weekly;
};

/// In the order of `TaskType`.
constexpr TaskKind kKinds[kTasksPerSet] = {
    {10, {8, "Pass 8 levels"}, {60, "Pass 60 levels"}},
    {15, {1, "Pass 1 Daily Puzzle"}, {7, "Pass 7 Daily Puzzle"}},
    {15, {300, "Get 300 Light"}, {2500, "Get 2500 Light"}},
    {15, {2, "Use 2 Hints"}, {15, "Use 15 Hints"}},
    {15, {1, "Use 1 Bullseye"}, {7, "Use 7 Bullseye"}},
    {15, {1, "Use 1 Rocket"}, {7, "Use 7 Rocket"}},
    {10, {30, "Find 30 bonus words"}, {250, "Find 250 bonus words"}},
    {10, {120, "Find 120 words"}, {1000, "Find 1000 words"}},
    {20, {2, "Get 2 Piggy Bank rewards"}, {15, "Get 15 Piggy Bank rewards"}},
    {10, {2, "Get 2 ad reward"}, {10, "Get 10 ad reward"}},
    {20, {1, "Purchase 1 time"}, {1, "Purchase 1 time"}},
    {10, {1, "Get Daily Reward"}, {5, "Get 5 Daily Reward"}},
    {15, {1, "Play 1 Event Puzzle"}, {7, "Play 7 Event Puzzle"}},
};

constexpr TaskRewardInfo kDailyChests[] = {
    {TaskRewardType::Coin, 15}, {TaskRewardType::Coin, 15}, {TaskRewardType::Hint, 1}};
constexpr TaskRewardInfo kWeeklyChests[] = {
    {TaskRewardType::Hint, 1}, {TaskRewardType::Bullseye, 1}, {TaskRewardType::Rocket, 1}};

// The prefs keys of one set. The table and the end day are written separately, so a change to one
// does not store the other.
struct SetKeys {
    const char* table;
    const char* endDay;
    const char* claimedChests;
};

SetKeys KeysOf(bool isDaily) {
    if (isDaily) return {GameDefine::TaskDailyState, GameDefine::TaskDailyEndDate, GameDefine::TaskDailyReward};
    return {GameDefine::TaskWeeklyState, GameDefine::TaskWeeklyEndDate, GameDefine::TaskWeeklyReward};
}

const Goal& GoalOf(TaskType type) {
    const TaskKind& kind = kKinds[TaskIndex(type)];
    return IsDailyTask(type) ? kind.daily : kind.weekly;
}

using TaskTable = std::array<TaskBean, kTasksPerSet>;

// Each task is put at its own TaskIndex, which ReadTable and the lookups by type rely on.
TaskTable NewTable(bool isDaily) {
    TaskTable table;
    for (int index = 0; index < kTasksPerSet; ++index) {
        const TaskType type = TaskAt(index, isDaily);
        table[index] = {.Type = type, .Limit = GoalOf(type).limit, .Exp = kKinds[index].exp};
    }
    return table;
}

/// Nothing unless the text holds each kind of its set once. An older table lacks the task of the ad rewards, and may
/// have another limit for that of the events.
std::optional<TaskTable> ReadTable(std::string_view text, bool isDaily) {
    TaskTable table = NewTable(isDaily);
    // Marks the kinds met so far, which shows both a kind that comes twice and one that is
    // missing.
    std::bitset<kTasksPerSet> isRead;
    for (const std::string& record : Split(text, '|')) {
        const auto task = TaskBean::Parse(record);
        // One bad record refuses the whole table, and Load then starts a new set.
        if (!task || IsDailyTask(task->Type) != isDaily || isRead[TaskIndex(task->Type)]) return std::nullopt;
        table[TaskIndex(task->Type)] = *task;
        isRead.set(TaskIndex(task->Type));
    }
    // The ad task is marked as read whether or not it was, so a table without it passes and keeps
    // the fresh entry from NewTable.
    if (!isRead.set(TaskIndex(TaskType::DailyTaskAdReward)).all()) return std::nullopt;

    TaskBean& events = table[TaskIndex(TaskType::DailyTaskEventLevels)];
    // The limit comes from the current goals, while progress and reward stay as stored.
    events.Limit = GoalOf(events.Type).limit;
    return table;
}

}  // namespace

void PlayerDataModule::TaskSet::Load(DateTime now) {
    endDay = PlayerPrefsUtil::GetInt(KeysOf(isDaily).endDay);
    const auto stored = ReadTable(PlayerPrefsUtil::GetString(KeysOf(isDaily).table), isDaily);
    // endDay has to be read before this, since Covers judges by it.
    if (!stored || !Covers(now)) return Renew(now);
    tasks = *stored;
    // Writes back what ReadTable may have filled in or corrected.
    Save();
}

// Only the day of the year is kept, so a week that spans the turn of the year ends with the old year.
bool PlayerDataModule::TaskSet::Covers(DateTime now) const {
    const int today = now.DayOfYear();
    // The upper bound refuses an end too far off: with 366 stored and today 2, a weekly set would
    // need an end of at most 9, so it is renewed.
    return endDay > today && endDay <= today + (isDaily ? 1 : kDaysInWeek);
}

void PlayerDataModule::TaskSet::Renew(DateTime now) {
    tasks = NewTable(isDaily);
    // A daily set ends tomorrow. If DayOfWeek gives 3 on day 100, the weekly end is 100 + 7 - 3 =
    // 104, which covers days 100 to 103.
    endDay = now.DayOfYear() + (isDaily ? 1 : kDaysInWeek - now.DayOfWeek());
    Save();
    PlayerPrefsUtil::SetInt(KeysOf(isDaily).endDay, endDay);
    // The chests belong to the old set, so an emptied list lets them be claimed again.
    PlayerPrefsUtil::SetIntList(KeysOf(isDaily).claimedChests, {});
}

void PlayerDataModule::TaskSet::Save() const {
    std::vector<std::string> records;
    for (const TaskBean& task : tasks) records.push_back(task.ToShortingString());
    // ReadTable splits at the same mark, so a record must not contain it.
    PlayerPrefsUtil::SetString(KeysOf(isDaily).table, Join(records, "|"));
}

int PlayerDataModule::TaskSet::CountCollectable() const {
    return static_cast<int>(std::ranges::count_if(tasks, &TaskBean::CanCollect));
}

void PlayerDataModule::InitTasks() {
    m_DailyTasks.Load(UtcNow());
    m_WeeklyTasks.Load(UtcNow());
}

void PlayerDataModule::UpdateTask() {
    const DateTime now = UtcNow();
    for (TaskSet* set : {&m_DailyTasks, &m_WeeklyTasks}) {
        if (!set->Covers(now)) set->Renew(now);
    }
}

void PlayerDataModule::UpdateTask(TaskType type, int num) {
    // Comes first, so that progress made after a set has ended goes to the new one and is not lost
    // with the old.
    UpdateTask();
    TaskBean& task = SetOf(type).tasks[TaskIndex(type)];
    // Compared with the state after the change, so that the completion is announced once and not
    // at every later step.
    const bool wasDone = task.IsDone();
    // Progress may go beyond the limit, and stops at the largest int.
    task.Progress = SaturatingAdd(task.Progress, num);
    const bool isJustDone = !wasDone && task.IsDone();
    // Saved before the events are raised, so that a handler finds the new progress in prefs as
    // well.
    SetOf(type).Save();

    Raise(EventName::TASK_DATE_REFRESH, type);
    if (isJustDone) {
        ShowToast(fmt::format("{} complete", GetTaskShowMessage(type)));
        Raise(EventName::TASK_DONE_REFRESH);
    }
}

void PlayerDataModule::UpdateTaskPair(TaskType dailyType, int num) {
    // TaskIndex drops the difference between the sets, and TaskAt gives the task at that place in
    // each.
    for (const bool isDaily : {true, false}) UpdateTask(TaskAt(TaskIndex(dailyType), isDaily), num);
}

void PlayerDataModule::CollectTask(TaskType type) {
    TaskBean& task = SetOf(type).tasks[TaskIndex(type)];
    // Nothing is paid for a task that is not ready, so a needless call does no harm.
    if (!task.CanCollect()) return;
    task.IsRewarded = true;
    SetWordPassExp(task.Exp);
    SetOf(type).Save();

    Raise(EventName::TASK_DONE_REFRESH);
    Raise(EventName::TASK_PROGRESS_REFRESH);
    AnalyticsManager::Instance().SendEvent(AnalyticsEvents::Task_Complete, NameOf(type));
}

// Refers to the live task, whose content changes with progress and when the set is renewed.
const TaskBean& PlayerDataModule::GetTaskBean(TaskType type) const {
    return (IsDailyTask(type) ? m_DailyTasks : m_WeeklyTasks).tasks[TaskIndex(type)];
}

std::string_view PlayerDataModule::GetTaskShowMessage(TaskType type) {
    return GoalOf(type).message;
}

int PlayerDataModule::GetDoneNoCollectTaskNum() const {
    return m_DailyTasks.CountCollectable() + m_WeeklyTasks.CountCollectable();
}

int PlayerDataModule::GetWeeklyCanCollectTaskNum() const {
    return m_WeeklyTasks.CountCollectable();
}

int PlayerDataModule::GetRewardTaskProgress(bool isDaily) const {
    int exp = 0;
    for (const TaskBean& task : (isDaily ? m_DailyTasks : m_WeeklyTasks).tasks) {
        // Finished tasks count once they are collected. With the values in kKinds, a fully
        // collected set comes to 180.
        if (task.IsRewarded) exp = SaturatingAdd(exp, task.Exp);
    }
    return exp;
}

int PlayerDataModule::GetTaskRewardList(int index, bool isDaily) {
    // Gives the type of the reward as a number and leaves out its count.
    return static_cast<int>(GetTaskReward(index, isDaily).RewardType);
}

TaskRewardInfo PlayerDataModule::GetTaskReward(int index, bool isDaily) {
    // Chests are numbered from 1: 1 and 2 give the first and second entry, and any other index
    // gives the third.
    return (isDaily ? kDailyChests : kWeeklyChests)[index == 1 || index == 2 ? index - 1 : 2];
}

bool PlayerDataModule::IsTaskChestClaimed(int index, bool isDaily) const {
    const auto claimed = PlayerPrefsUtil::GetIntList(KeysOf(isDaily).claimedChests);
    return std::ranges::find(claimed, index) != claimed.end();
}

// Notes the claim and hands out nothing. It does not look for an earlier claim either, so
// IsTaskChestClaimed has to be asked first.
void PlayerDataModule::ClaimTaskChest(int index, bool isDaily) {
    const char* key = KeysOf(isDaily).claimedChests;
    auto claimed = PlayerPrefsUtil::GetIntList(key);
    claimed.push_back(index);
    PlayerPrefsUtil::SetIntList(key, claimed);
}

}  // namespace lumi
