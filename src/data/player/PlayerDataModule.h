#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "data/records/Activity.h"
#include "data/records/Currency.h"
#include "data/records/GameReward.h"
#include "data/records/RewardUtil.h"
#include "data/records/Task.h"
#include "data/records/WordPassInfo.h"
#include "engine/core/Callback.h"
#include "engine/draw/Sprite.h"
#include "engine/platform/DateTime.h"
#include "frame/singleton/Singleton.h"

namespace lumi {

struct DBPlayerData;

/// The one owner of the player's lasting state. A change is stored as it is made. Each group of members below has a
/// source file of its own.
class PlayerDataModule : public Singleton<PlayerDataModule> {
public:
    /// What the piggy bank holds when it is full.
    static constexpr int COINS_FULL = 100;

    // Identity and progress.

    /// The server's number for the player; -1 before the first login.
    int UID() const;
    void SetUID(int uid);
    /// What logs the player in. Never to be shown or logged.
    std::string PID() const;
    void SetPID(std::string_view pid);
    std::string Name() const;
    void SetName(std::string_view name);
    /// The name of a head picture.
    std::string HeadUrl() const;
    void SetHeadUrl(std::string_view headUrl);
    const Sprite& FacebookPicture() const { return m_FacebookPicture; }
    void SetFacebookPicture(Sprite picture) { m_FacebookPicture = std::move(picture); }
    bool IsIAPUser() const;
    void SetIsIAPUser(bool isIapUser);
    /// In Unix seconds.
    std::int64_t LoginTime() const { return m_LoginTime; }
    /// Takes over the ids of a login reply and, with `isOverride`, its level and score.
    void SetPlayerData(const DBPlayerData& playerData, bool isOverride);

    /// The id of the next main level: always a positive decimal number, whatever is stored.
    std::string CurrentLevel() const;
    int CurrentLevelNumber() const;
    void SetCurrentLevel(std::string_view level);
    /// Levels completed within a day of the first start.
    int FirstDayLevel() const;
    void SetFirstDayLevel(int count);

    /// The total score.
    int IntelligenceNum() const;
    void SetIntelligenceNum(int score);
    /// The score of this UTC day.
    int DateAddIntelligenceNum() const;
    void SetDateAddIntelligenceNum(int score);
    /// Adds to both scores.
    void AddIntelligenceNum(int points);

    int ShowInterstitialAdNum() const;
    void SetShowInterstitialAdNum(int count);
    int ShowVideoAdNum() const;
    void SetShowVideoAdNum(int count);

    // Coins and props. Sums stop at the limits of an `int`.

    int Money() const { return m_Money; }
    void UpdateMoney(int processMoney, ResourceType type, bool isDirectRefreshMoney, std::string_view place);
    void UpdateMoney(int processMoney, ResourceType type, bool isDirectRefreshMoney, AnalyticCoinCart place);
    bool IsMoneyEnough(int subMoney) const { return m_Money >= subMoney; }
    bool IsMoneyEnough(PropType propType) const { return IsMoneyEnough(GetPropPrice(propType)); }
    int GainMoneyNum() const;
    int ConsumeMoneyNum() const;
    int PiggyBankCoins() const;
    void SetPiggyBankCoins(int coins);

    static int GetPropPrice(PropType propType);
    /// 0 for the props of the event modes, as are the two totals.
    int GetPropNum(PropType propType) const;
    int GetGainPropNum(PropType propType) const;
    int GetConsumePropNum(PropType propType) const;
    /// The prop's listeners are told only with `isUpdateNum`.
    void AddPropNum(PropType propType, ResourceType type, AnalyticPropCart place, int num, bool isUpdateNum);
    void UsePropNum(PropType propType, ResourceType type, std::string_view place, int num);
    /// The listener is told each new count for as long as its owner lives.
    void AddPropNumChangeEvent(PropType propType, Callback<void(int)> listener);
    /// The prop that the player has most of.
    PropType GetFirstTipProp() const;
    void WantUseProp(PropType propType);
    int GetWantPropNum(PropType propType) const;

    /// Pays coins or props as a `Reward` of that place; with `refresh` the counters show it at once. Other kinds of
    /// reward pay nothing.
    void GrantReward(const GameRewardInfo& reward, AnalyticPropCart place, bool refresh);

    // Daily and weekly tasks.

    /// Makes new sets when their day or week has passed.
    void UpdateTask();
    void UpdateTask(TaskType type, int num);
    /// Counts a daily kind and then its weekly twin.
    void UpdateTaskPair(TaskType dailyType, int num);
    void CollectTask(TaskType type);
    /// The live record: the reference stays good, also across a new set.
    const TaskBean& GetTaskBean(TaskType type) const;
    static std::string_view GetTaskShowMessage(TaskType type);
    int GetDoneNoCollectTaskNum() const;
    int GetWeeklyCanCollectTaskNum() const;
    /// The experience of the collected tasks of a set.
    int GetRewardTaskProgress(bool isDaily) const;
    /// The `TaskRewardType` flags of chest 1 to 3.
    static int GetTaskRewardList(int index, bool isDaily);
    static TaskRewardInfo GetTaskReward(int index, bool isDaily);
    /// Whether chest 1 to 3 of the set has been opened and paid; a new set closes them all.
    bool IsTaskChestClaimed(int index, bool isDaily) const;
    /// Marks the chest opened. The caller pays it.
    void ClaimTaskChest(int index, bool isDaily);

    // The weekly sign-in.

    /// The UTC day of the year on which the window of seven days began.
    int SignInStartDay() const;
    int SignedCount() const;
    int LastSignedDay() const;
    /// Starts a new window when the last one is over.
    void UpdateSignIn();
    bool CheckTodayIsSigned();
    /// Records today's sign-in and gives its rewards, with boxes opened. The caller grants them.
    GameRewardList SignIn();
    /// Empty outside the cells 0 to 6.
    static GameRewardList GetSignInRewardInfo(int index);
    static GameRewardType GetGameRewardType(RewardType::Type rewardType);
    bool CheckTodayIsSignInPopup() const;
    void SignInPopup();

    // The event modes.

    /// Positions in the modes' level lists, from 0.
    int CurrentSearchLevel() const;
    void SetCurrentSearchLevel(int index);
    int CurrentSwipeLevel() const;
    void SetCurrentSwipeLevel(int index);
    int CurrentLineLevel() const;
    void SetCurrentLineLevel(int index);
    /// Moves a mode on to its next level, and from its last back to its first.
    void AdvanceActivityLevel(ActivityType activityType);

    /// Resets every event when a new UTC day has begun.
    void UpdateActivity();
    /// Null for a type that is no event.
    static const ActivityInfo* GetActivityInfo(ActivityType activityType);
    AttemptType CheckActivityIsOpening(ActivityType activityType, int& remainTimes, bool& isContinue) const;
    /// The UTC midnight that begins the next open day after today.
    static DateTime GetActivityStartDate(ActivityType activityType, bool& isOpen);
    void StartActivity(ActivityType activityType, AttemptType attemptType);
    void ActivityCompleteLevel(ActivityType activityType);
    int GetActivityPassLevel(ActivityType activityType) const;
    /// Ends a run that has passed all its levels.
    void ConfirmActivityComplete(ActivityType activityType);

    // The word pass.

    int WordPassSeason() const;
    DateTime WordPassEndTime() const;
    /// The number of rows reached.
    int WordPassCurrentLevel() const;
    int WordPassCurrentExp() const;
    /// The experience that takes a pass level to the next.
    static int GetLevelNeedExp(int level);
    int GetCurrentNeedExp() const { return GetLevelNeedExp(WordPassCurrentLevel()); }
    /// Whether the paid pass is owned this season.
    bool WordPassIsGetPass() const;
    void SetWordPassGetPass();
    /// Whether the season's start dialog was shown.
    bool WordPassCurrentIsStart() const;
    void SetWordPassCurrentIsStart(bool shown);
    /// Whether the season's sale dialog was shown, or is not needed.
    bool WordPassCurrentIsShowPass() const;
    void SetWordPassCurrentIsShowPass(bool shown);

    bool CheckWordPassIsUnlocked() const;
    /// Starts the next season when this one is over, or with `needClear` the first.
    void UpdatePassTime(bool needClear);
    /// Adds experience.
    void SetWordPassExp(int exp);
    PassRewardState GetWordPassState(int index, bool isPass) const;
    /// Grants the reward and gives it; empty when it cannot be claimed.
    GameRewardList ClaimWordPassReward(int index, bool isPass);
    bool CheckWordPassHasReward() const;
    /// The first row with something to claim, or else the pass level.
    int GetWordPassShowIndex() const;
    static GameRewardList GetTurntableRewardInfoList();

private:
    static constexpr int kOwnedProps = 3;

    /// The tasks of a day or of a week.
    struct TaskSet {
        bool isDaily = false;
        std::array<TaskBean, kTasksPerSet> tasks;
        /// The UTC day of the year on which the set is over.
        int endDay = 0;

        void Load(DateTime now);
        bool Covers(DateTime now) const;
        void Renew(DateTime now);
        void Save() const;
        int CountCollectable() const;
    };

    void OnInit() override;
    void InitTasks();
    TaskSet& SetOf(TaskType type) { return IsDailyTask(type) ? m_DailyTasks : m_WeeklyTasks; }
    void ResetActivity(ActivityType activityType);

    int m_Money = 0;
    std::int64_t m_LoginTime = 0;
    Sprite m_FacebookPicture;
    std::array<Signal<int>, kOwnedProps> m_PropNumChanged;
    TaskSet m_DailyTasks{.isDaily = true};
    TaskSet m_WeeklyTasks{.isDaily = false};
};

}  // namespace lumi
