#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/Clock.h"

/// Dates and times for the server, the score table and the calendars. "Now" is always UTC here.
namespace lumi::TimeUtil {

inline constexpr std::string_view kDatePattern = "yyyy-MM-dd";

/// Unix seconds.
std::int64_t GetCurrTime();
/// Today as "yyyy-MM-dd".
std::string GetDate();
/// The local time of a Unix time.
DateTime GetDateTime(std::int64_t timestampSec);
/// Whole days of end minus start; 0 when either text is no date.
int DateDiff(std::string_view dateStart, std::string_view dateEnd);
/// Days between the two dates, whatever their times of day.
int DateDiff(DateTime dateStart, DateTime dateEnd);
/// From the Monday of that week up to and including the date.
std::vector<std::string> GetWeekDate(DateTime dateStart, std::string_view pattern);
/// Every date from the first of `time`'s month up to the first of the month `months` away, earliest first.
std::vector<DateTime> AllDatesInAMonth(DateTime time, int months);

std::string GetTime(std::string_view pattern);
std::string GetDateTimeOfDay(int days);
std::string GetDateTimeOfMinutes(int minutes);
/// The text's date as "yyyy-MM-dd", or `replacement` when it has none or the blank date 1900-01-01.
std::string GetDate(std::string_view text, std::string_view replacement);
double ConvertToUnixTimestamp(DateTime date);
/// 20260302 as "2026-03-02", or in the Chinese form.
std::string FormatDate(int date, bool chnType = false);
/// The text in another pattern, or "N/A".
std::string GetStandardDateTime(std::string_view text, std::string_view pattern);
/// Whether the text is a time of day: "9:05", "23:59:59".
bool IsTime(std::string_view text);
/// "01:00:00", "59:59"; never less than "00:01".
std::string SecondsToString(int seconds);
/// True when both Unix times fall on the same day at UTC+8.
bool IsMoreThanOneDay(int seconds1, int seconds2);
/// True when the local date of the Unix time lies before today's UTC date.
bool UtcSameDay(std::int64_t time);

// The calendar, for the years 2 to 9998. Out of range a count is -1 and a date is `DateTime::MaxValue()`.
// Without arguments these speak of the current month.

bool YearIsLeap(int year);
int YearOfTotalDay(int year);
DateTime YearOfFirstDay(int year);
DateTime YearOfLastDay(int year);
int MonthOfTotalDay(int year = UtcNow().Year(), int month = UtcNow().Month());
DateTime MonthOfFirstDay(int year = UtcNow().Year(), int month = UtcNow().Month());
DateTime MonthOfLastDay(int year = UtcNow().Year(), int month = UtcNow().Month());
/// How often the weekday (Sunday is 0) occurs from the one date to the other.
int WeekOfTotalWeeks(DateTime beginDate, DateTime endDate, int dayOfWeek);
int QuarterOfCurrent(int month = UtcNow().Month());

struct Period {
    DateTime begin;
    DateTime end = DateTime::MaxValue();
};

/// All of time when out of range.
Period QuarterOfDate(int year, int quarter);
Period QuarterOfDate(DateTime date = UtcNow());

}  // namespace lumi::TimeUtil
