/*
 * Turns dates into record keys and back, and reads and writes the gift flags under a key made from
 * year, month and level.
 */
#include "crossword/daily/DailyDataMoudle.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/platform/Clock.h"
#include "frame/prefs/PlayerPrefsUtil.h"

namespace lumi {

DateTime DailyDataMoudle::GetCurrentTime() const {
    return UtcNow().Date();
}

std::string DailyDataMoudle::GetDateKey(DateTime dateTime) {
    // Month and day are padded to two digits, so keys sort in date order, as in the map of
    // DailyRecords.
    return dateTime.ToString("yyyyMMdd");
}

std::optional<DateTime> DailyDataMoudle::FormatDateTime(std::string_view key) {
    // Length and digits are checked first because number() takes both for granted.
    if (key.size() != 8 || !std::ranges::all_of(key, [](char c) { return c >= '0' && c <= '9'; })) return {};
    const auto number = [&](std::size_t at, std::size_t count) {
        int value = 0;
        for (const char digit : key.substr(at, count)) value = value * 10 + (digit - '0');
        return value;
    };
    const int year = number(0, 4), month = number(4, 2), day = number(6, 2);
    // The month is tested before DaysInMonth is asked about it. "20240229" passes, as that
    // February has 29 days; "20230229" gives nothing.
    if (year < 1 || month < 1 || month > 12 || day < 1 || day > DateTime::DaysInMonth(year, month)) return {};
    return DateTime(year, month, day);
}

void DailyDataMoudle::SetMonthReward(DateTime dateTime, int level) {
    PlayerPrefsUtil::SetBool(MonthRewardKey(dateTime, level), true);
}

bool DailyDataMoudle::GetMonthReward(DateTime dateTime, int level) const {
    return PlayerPrefsUtil::GetBool(MonthRewardKey(dateTime, level));
}

std::string DailyDataMoudle::MonthRewardKey(DateTime dateTime, int level) {
    // The day is not part of the key, so any date of the month reaches the same flag.
    return fmt::format("{}_{}&{}", dateTime.Year(), dateTime.Month(), level);
}

}  // namespace lumi
