#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "data/database/DBManager.h"
#include "engine/platform/DateTime.h"

/// The sums of the daily puzzle: stars of a level and of a month, the monthly gifts and what a day's result changes.
namespace lumi::DailyRules {

/// Stars of one level's slider, at most.
inline constexpr int kMaxLevelStars = 10;
/// The slider's marks, each a star of the day.
inline constexpr std::array<int, 3> kStarMarks{4, 7, 10};

/// A day's 0 to 3 stars for the slider's count.
int DayStars(int levelStars);

/// The stars of the finished days of `month`'s year and month among the records; keys that are no day count for none.
int MonthStars(const std::map<std::string, DailyData>& records, DateTime month);
/// Three for each day of the month.
int AllStars(DateTime month);

inline constexpr int kGiftCount = 3;
/// The stars that gift 1 to 3 needs; the third needs all of the month's.
int GiftStars(int level, int allStars);
int GiftCoins(int level);
/// The highest gift that is due and unclaimed, or 0. One opens at a time; the next waits for the next result.
int DueGift(int passStars, int allStars, const std::array<bool, kGiftCount>& claimed);

/// What a day's result does to the calendar.
enum class ResultKind {
    /// Left unfinished, already rewarded, or no better than before.
    Nothing,
    /// Finished for the first time without stars: stored, and the gifts are checked.
    Finished,
    /// More stars than before: stored, and the new ones fly onto the calendar.
    MoreStars,
};
ResultKind JudgeResult(const DailyData* stored, const DailyData& result);

/// The stars that fly, one after another, going from `oldStar` to `newStar`.
std::vector<int> StarSteps(int oldStar, int newStar);

}  // namespace lumi::DailyRules
