#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "data/records/GameReward.h"
#include "engine/core/Enum.h"

namespace lumi {

/// The daily kinds, then their weekly twins in the same order.
LUMI_NAMED_ENUM(TaskType, DailyTaskLevel, DailyTaskDailyChallenge, DailyTaskEnergy, DailyTaskHint, DailyTaskBullseye,
                DailyTaskRocket, DailyTaskBonusWord, DailyTaskWord, DailyTaskPiggyBank, DailyTaskAdReward,
                DailyTaskPurchase, DailyTaskDailyReward, DailyTaskEventLevels, WeekTaskLevel, WeekTaskDailyChallenge,
                WeekTaskEnergy, WeekTaskHint, WeekTaskBullseye, WeekTaskRocket, WeekTaskBonusWord, WeekTaskWord,
                WeekTaskPiggyBank, WeekTaskAdReward, WeekTaskPurchase, WeekTaskDailyReward, WeekTaskEventLevels);

inline constexpr int kTasksPerSet = static_cast<int>(TaskType::WeekTaskLevel);

constexpr bool IsDailyTask(TaskType type) {
    return static_cast<int>(type) < kTasksPerSet;
}

/// The kind at that place of the daily or the weekly set.
constexpr TaskType TaskAt(int index, bool isDaily) {
    return static_cast<TaskType>(isDaily ? index : index + kTasksPerSet);
}

/// The place of a kind in its set, which it shares with its twin.
constexpr int TaskIndex(TaskType type) {
    return static_cast<int>(type) % kTasksPerSet;
}

/// One task and how far the player has come with it.
struct TaskBean {
    TaskType Type = TaskType::DailyTaskLevel;
    int Limit = 0;
    int Exp = 0;
    /// Goes on counting past the limit.
    int Progress = 0;
    bool IsRewarded = false;

    /// Reads what `ToShortingString` writes.
    static std::optional<TaskBean> Parse(std::string_view text);
    /// "DailyTaskLevel,8,3,10,0": the kind, limit, progress, experience and whether it was collected.
    std::string ToShortingString() const;

    bool IsDone() const { return Progress >= Limit; }
    bool CanCollect() const { return IsDone() && !IsRewarded; }
};

/// Flags, so that a chest's preview can name several.
enum class TaskRewardType { Coin = 1, Hint = 2, Bullseye = 4, Rocket = 8 };

std::string NameOf(TaskRewardType type);

/// The reward of a task chest or of a monthly gift.
struct TaskRewardInfo {
    TaskRewardType RewardType = TaskRewardType::Coin;
    int RewardNum = 0;

    /// The same reward as `PlayerDataModule::GrantReward` takes it.
    GameRewardInfo ToGameReward() const;

    bool operator==(const TaskRewardInfo&) const = default;
};

}  // namespace lumi
