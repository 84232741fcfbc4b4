/*
 * Runs the word events: the days they open, the runs a day allows, how far a run has come and the
 * level each mode has reached. The rules stand in kEvents, while the state lies in prefs, mostly
 * under keys made of the event's name and a suffix. A run goes through StartActivity,
 * ActivityCompleteLevel for each level passed, and ConfirmActivityComplete, which closes it.
 * UpdateActivity clears the counts when the UTC day has changed.
 */
#include "data/player/PlayerDataModule.h"
#include "data/player/Counters.h"
#include "economy/purchase/PurchaseManager.h"
#include "engine/core/Log.h"
#include "engine/platform/Clock.h"
#include "frame/define/GameDefine.h"

namespace lumi {
namespace {

constexpr int kDaysInWeek = 7;
/// A run that is left unfinished is not taken up again: its mode moves on to the next series of this many levels.
constexpr int kSeriesLength = 3;

// One bit for each day, so that opening days join into one number: Sunday, Monday, Wednesday and
// Friday make 1 + 2 + 8 + 32 = 43. Zero stands for no day at all.
enum Weekday { kSunday = 1, kMonday = 2, kTuesday = 4, kWednesday = 8, kThursday = 16, kFriday = 32, kSaturday = 64 };

struct Event {
    ActivityInfo info;
    /// Of the mode's position in its level list.
    const char* levelKey;
    // Positions count from 0, so with 3000 levels 2999 is the last, and 3000 goes back to 0.
    int levelCount;

    /// Past the last level comes the first.
    void MoveTo(int index) const { PlayerPrefsUtil::SetInt(levelKey, index < levelCount ? index : 0); }
};

const Event kEvents[] = {
    {{.m_ActivityType = ActivityType::WordSearch,
      .m_Description = "Connect letters to find every word on the board, improve your vocabulary, spelling and "
                       "puzzle skills",
      .m_OpeningTime = kSunday | kMonday | kWednesday | kFriday,
      .m_AttemptNum = 1,
      .m_AdRewardNum = 1,
      .m_RewardList = {{GameRewardType::Coin, 50}},
      .m_NeedPassLevel = 3},
     GameDefine::CurrentSearchLevel,
     3000},
    {{.m_ActivityType = ActivityType::WordLine,
      .m_Description = "Fold words into a jigsaw puzzle style game board. Blend the letters on the board to spell "
                       "words, follow the theme to find the right answer",
      .m_OpeningTime = 0,
      .m_AttemptNum = 1,
      .m_AdRewardNum = 1,
      .m_RewardList = {{GameRewardType::Hint, 1}},
      .m_NeedPassLevel = 5},
     GameDefine::CurrentLineLevel,
     5000},
    {{.m_ActivityType = ActivityType::WordSwipe,
      .m_Description = "Swipe letters horizontally or vertically to find and collect words, bring the word wall "
                       "crashing down to pass the level",
      .m_OpeningTime = kSunday | kTuesday | kThursday | kSaturday,
      .m_AttemptNum = 1,
      .m_AdRewardNum = 1,
      .m_RewardList = {{GameRewardType::Coin, 30}, {GameRewardType::Sale, 1}},
      .m_NeedPassLevel = 3},
     GameDefine::CurrentSwipeLevel,
     3000},
};

// Null for a type without a row. The table lasts as long as the program, so the pointer may be
// kept.
const Event* FindEvent(ActivityType type) {
    const auto found = std::ranges::find(kEvents, type, [](const Event& event) { return event.info.m_ActivityType; });
    return found == std::end(kEvents) ? nullptr : found;
}

// The type's name becomes part of the stored key, so renaming an enumerator would leave its saved
// state behind.
std::string Key(ActivityType type, std::string_view suffix) {
    return fmt::format("{}_{}", NameOf(type), suffix);
}

// Leaves the attempt count alone, since a finished run still counts among the day's runs.
void EndRun(ActivityType type) {
    PlayerPrefsUtil::SetInt(Key(type, GameDefine::ActivityPassLevel), 0);
    PlayerPrefsUtil::SetBool(Key(type, GameDefine::ActivityContinue), false);
}

}  // namespace

int PlayerDataModule::CurrentSearchLevel() const {
    return PlayerPrefsUtil::GetInt(GameDefine::CurrentSearchLevel);
}

// Stores the index as given; the return to the first level happens in MoveTo, which this does not
// call.
void PlayerDataModule::SetCurrentSearchLevel(int index) {
    PlayerPrefsUtil::SetInt(GameDefine::CurrentSearchLevel, index);
}

int PlayerDataModule::CurrentSwipeLevel() const {
    return PlayerPrefsUtil::GetInt(GameDefine::CurrentSwipeLevel);
}

void PlayerDataModule::SetCurrentSwipeLevel(int index) {
    PlayerPrefsUtil::SetInt(GameDefine::CurrentSwipeLevel, index);
}

int PlayerDataModule::CurrentLineLevel() const {
    return PlayerPrefsUtil::GetInt(GameDefine::CurrentLineLevel);
}

void PlayerDataModule::SetCurrentLineLevel(int index) {
    PlayerPrefsUtil::SetInt(GameDefine::CurrentLineLevel, index);
}

void PlayerDataModule::AdvanceActivityLevel(ActivityType activityType) {
    if (const Event* event = FindEvent(activityType)) {
        event->MoveTo(SaturatingAdd(PlayerPrefsUtil::GetInt(event->levelKey), 1));
    }
}

void PlayerDataModule::UpdateActivity() {
    const int today = UtcNow().DayOfYear();
    if (PlayerPrefsUtil::GetInt(GameDefine::LastLoginDate) == today) return;
    // Noted so that further calls on the same day change nothing; without it each call would give
    // the attempts back.
    PlayerPrefsUtil::SetInt(GameDefine::LastLoginDate, today);
    for (const Event& event : kEvents) ResetActivity(event.info.m_ActivityType);
}

void PlayerDataModule::ResetActivity(ActivityType activityType) {
    // Has to be read before EndRun clears both values. A run that was confirmed complete has
    // cleared them already, so its mode keeps its position.
    const bool wasPlayed = PlayerPrefsUtil::GetBool(Key(activityType, GameDefine::ActivityContinue)) ||
                           GetActivityPassLevel(activityType) != 0;
    PlayerPrefsUtil::SetInt(Key(activityType, GameDefine::ActivityAttemptCount), 0);
    EndRun(activityType);
    // The day's event sales end with the swipe event's day.
    if (activityType == ActivityType::WordSwipe) PurchaseManager::Instance().ClearActivityEventSale();
    if (!wasPlayed) return;

    const Event& event = *FindEvent(activityType);
    const int index = PlayerPrefsUtil::GetInt(event.levelKey);
    // The division rounds down to the start of the series: position 4 gives 4 / 3 * 3 = 3, and 3
    // more makes 6. Position 2998 gives 3000, which MoveTo turns into 0 in a list of 3000.
    event.MoveTo(SaturatingAdd(index / kSeriesLength * kSeriesLength, kSeriesLength));
}

const ActivityInfo* PlayerDataModule::GetActivityInfo(ActivityType activityType) {
    if (const Event* event = FindEvent(activityType)) return &event->info;
    Log("{}没有活动信息，请检查是否进行初始化!", NameOf(activityType));
    return nullptr;
}

AttemptType PlayerDataModule::CheckActivityIsOpening(ActivityType activityType, int& remainTimes,
                                                     bool& isContinue) const {
    // Set first, so that an unknown event or a closed day leaves both results at nothing.
    remainTimes = 0;
    isContinue = false;
    const ActivityInfo* info = GetActivityInfo(activityType);
    if (!info || !info->CheckTodayIsOpen()) return AttemptType::None;

    isContinue = PlayerPrefsUtil::GetBool(Key(activityType, GameDefine::ActivityContinue));
    const int started = PlayerPrefsUtil::GetInt(Key(activityType, GameDefine::ActivityAttemptCount));
    // A run is counted when it starts, so the last one allowed has already used up the number;
    // while it is open, it may still be continued.
    const auto isWithin = [&](int runs) { return started < runs || (started == runs && isContinue); };
    if (isWithin(info->m_AttemptNum)) {
        // With one free run and one for an ad: none started gives Attempt with 1 left, and an open
        // first run gives Attempt with 0 left.
        remainTimes = info->m_AttemptNum - started;
        return AttemptType::Attempt;
    }
    if (const int allRuns = info->m_AttemptNum + info->m_AdRewardNum; isWithin(allRuns)) {
        // Once the first run is closed, this gives AdReward with 2 - 1 = 1 left. An open second
        // run gives 0 left, and after it the answer is None.
        remainTimes = allRuns - started;
        return AttemptType::AdReward;
    }
    return AttemptType::None;
}

DateTime PlayerDataModule::GetActivityStartDate(ActivityType activityType, bool& isOpen) {
    const DateTime today = UtcNow().Date();
    const ActivityInfo* info = GetActivityInfo(activityType);
    // Tells whether the event has opening days at all, not whether it is open today.
    isOpen = info && info->m_OpeningTime != 0;
    // Begins with tomorrow, so today is never the answer. For the swipe event on a Tuesday,
    // Wednesday fails and Thursday is given.
    for (int days = 1; isOpen && days < kDaysInWeek; ++days) {
        if (info->CheckDayOfWeekIsOpen(today.AddDays(days).DayOfWeek())) return today.AddDays(days);
    }
    // An event whose one opening day is today's weekday comes round again in a week. When isOpen
    // is false, the date means nothing.
    return today.AddDays(kDaysInWeek);
}

void PlayerDataModule::StartActivity(ActivityType activityType, AttemptType attemptType) {
    if (attemptType == AttemptType::None) return;
    // Every call uses up a run, so taking up an open run again must not come through here.
    AddToStored(Key(activityType, GameDefine::ActivityAttemptCount), 1);
    PlayerPrefsUtil::SetBool(Key(activityType, GameDefine::ActivityContinue), true);
}

void PlayerDataModule::ActivityCompleteLevel(ActivityType activityType) {
    AddToStored(Key(activityType, GameDefine::ActivityPassLevel), 1);
}

int PlayerDataModule::GetActivityPassLevel(ActivityType activityType) const {
    return PlayerPrefsUtil::GetInt(Key(activityType, GameDefine::ActivityPassLevel));
}

// Counts the run for the daily and the weekly event task once it has passed enough levels, and
// does nothing before that.
void PlayerDataModule::ConfirmActivityComplete(ActivityType activityType) {
    const ActivityInfo* info = GetActivityInfo(activityType);
    if (!info || GetActivityPassLevel(activityType) < info->m_NeedPassLevel) return;
    UpdateTaskPair(TaskType::DailyTaskEventLevels, 1);
    // Puts the passed levels back to 0, so that a second call falls short of m_NeedPassLevel and
    // counts nothing.
    EndRun(activityType);
}

}  // namespace lumi
