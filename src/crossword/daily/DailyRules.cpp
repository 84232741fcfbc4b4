/*
 * Works out a day's stars, a month's total, the gift that is due and what a new result changes.
 * The functions use only their arguments and store nothing, so the caller keeps the records and
 * the claimed flags.
 */
#include "crossword/daily/DailyRules.h"

#include <algorithm>

#include "crossword/daily/DailyDataMoudle.h"

namespace lumi::DailyRules {

int DayStars(int levelStars) {
    // A count of 8 reaches the marks 4 and 7 but not 10, which gives 2 stars.
    return static_cast<int>(std::ranges::count_if(kStarMarks, [&](int mark) { return levelStars >= mark; }));
}

int MonthStars(const std::map<std::string, DailyData>& records, DateTime month) {
    int stars = 0;
    for (const auto& [key, record] : records) {
        const auto day = DailyDataMoudle::FormatDateTime(key);
        if (!day || day->Year() != month.Year() || day->Month() != month.Month() || record.Over != 1) continue;
        // A stored 5 adds 3 and a stored -1 adds nothing, so no day exceeds its share of
        // `AllStars`.
        stars += std::clamp(record.Star, 0, 3);
    }
    return stars;
}

int AllStars(DateTime month) {
    return DateTime::DaysInMonth(month.Year(), month.Month()) * 3;
}

int GiftStars(int level, int allStars) {
    return level == 1 ? 30 : level == 2 ? 60 : allStars;
}

int GiftCoins(int level) {
    return level == 1 ? 300 : level == 2 ? 500 : 800;
}

int DueGift(int passStars, int allStars, const std::array<bool, kGiftCount>& claimed) {
    // Goes from the top down: 65 stars of 90 with nothing claimed give 2, and once that is claimed
    // the next call gives 1.
    for (int level = kGiftCount; level >= 1; --level) {
        if (!claimed[level - 1] && passStars >= GiftStars(level, allStars)) return level;
    }
    return 0;
}

ResultKind JudgeResult(const DailyData* stored, const DailyData& result) {
    if (result.Over == 0) return ResultKind::Nothing;
    // A day without a record counts as 0 stars.
    const int oldStar = stored ? std::clamp(stored->Star, 0, 3) : 0;
    if ((stored && stored->Rewarded != 0) || result.Star < oldStar) return ResultKind::Nothing;
    if (result.Star == 0 && oldStar == 0) {
        // A day already finished without stars only asks for the gifts and the interstitial again.
        return ResultKind::Finished;
    }
    return result.Star > oldStar ? ResultKind::MoreStars : ResultKind::Nothing;
}

std::vector<int> StarSteps(int oldStar, int newStar) {
    std::vector<int> steps;
    // From 1 to 3 this gives 2 and 3; without a gain the list is empty.
    for (int star = std::max(oldStar, 0) + 1; star <= std::min(newStar, 3); ++star) steps.push_back(star);
    return steps;
}

}  // namespace lumi::DailyRules
