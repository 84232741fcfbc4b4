#include "frame/time/TimeUtil.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Strings.h"

namespace lumi::TimeUtil {
namespace {

bool InRange(int year, int month = 1) {
    return year >= 2 && year <= 9998 && month >= 1 && month <= 12;
}

}  // namespace

std::int64_t GetCurrTime() {
    return UtcNow().UnixSeconds();
}

std::string GetDate() {
    return GetTime(kDatePattern);
}

DateTime GetDateTime(std::int64_t timestampSec) {
    return ToLocalTime(DateTime::FromUnixSeconds(timestampSec));
}

int DateDiff(std::string_view dateStart, std::string_view dateEnd) {
    const auto start = DateTime::Parse(dateStart);
    const auto end = DateTime::Parse(dateEnd);
    return start && end ? (*end - *start).Days() : 0;
}

int DateDiff(DateTime dateStart, DateTime dateEnd) {
    return (dateEnd.Date() - dateStart.Date()).Days();
}

std::vector<std::string> GetWeekDate(DateTime dateStart, std::string_view pattern) {
    std::vector<std::string> dates;
    const int sinceMonday = (dateStart.DayOfWeek() + 6) % 7;
    for (int back = sinceMonday; back >= 0; --back) dates.push_back(dateStart.AddDays(-back).ToString(pattern));
    return dates;
}

std::vector<DateTime> AllDatesInAMonth(DateTime time, int months) {
    const DateTime first(time.Year(), time.Month(), 1);
    const DateTime other = first.AddMonths(months);
    std::vector<DateTime> dates;
    for (DateTime date = std::min(first, other); date < std::max(first, other); date = date.AddDays(1)) {
        dates.push_back(date);
    }
    return dates;
}

std::string GetTime(std::string_view pattern) {
    return UtcNow().ToString(pattern);
}

std::string GetDateTimeOfDay(int days) {
    return UtcNow().AddDays(days).ToString();
}

std::string GetDateTimeOfMinutes(int minutes) {
    return UtcNow().AddMinutes(minutes).ToString();
}

std::string GetDate(std::string_view text, std::string_view replacement) {
    const auto time = DateTime::Parse(text);
    return time && time->Date() != DateTime(1900, 1, 1) ? time->ToString(kDatePattern) : std::string(replacement);
}

double ConvertToUnixTimestamp(DateTime date) {
    return std::floor((date - DateTime::UnixEpoch()).TotalSeconds());
}

std::string FormatDate(int date, bool chnType) {
    if (date < 1000'00'00 || date > 9999'99'99) return std::to_string(date);
    return fmt::format(fmt::runtime(chnType ? "{}年{:02}月{:02}日" : "{}-{:02}-{:02}"), date / 10000, date / 100 % 100,
                       date % 100);
}

std::string GetStandardDateTime(std::string_view text, std::string_view pattern) {
    if (text == "0000-0-0 0:00:00") return std::string(text);
    const auto time = DateTime::Parse(text);
    return time ? time->ToString(pattern) : "N/A";
}

bool IsTime(std::string_view text) {
    const auto pieces = Split(text, ':');
    if (pieces.size() < 2 || pieces.size() > 3 || text.find_first_not_of("0123456789:") != text.npos) return false;
    const auto isBelow = [](const std::string& piece, int limit) {
        return piece.size() <= 2 && ParseInt(piece).value_or(limit) < limit;
    };
    return isBelow(pieces[0], 24) && isBelow(pieces[1], 60) && isBelow(pieces.back(), 60);
}

std::string SecondsToString(int seconds) {
    seconds = std::max(seconds, 1);
    const std::string withinHour = fmt::format("{:02}:{:02}", seconds / 60 % 60, seconds % 60);
    return seconds < 3600 ? withinHour : fmt::format("{:02}:{}", seconds / 3600, withinHour);
}

bool IsMoreThanOneDay(int seconds1, int seconds2) {
    const auto dayOf = [](int seconds) { return DateTime::FromUnixSeconds(seconds).AddHours(8).Date(); };
    return dayOf(seconds1) == dayOf(seconds2);
}

bool UtcSameDay(std::int64_t time) {
    return GetDateTime(time).Date() < UtcNow().Date();
}

bool YearIsLeap(int year) {
    return MonthOfTotalDay(year, 2) == 29;
}

int YearOfTotalDay(int year) {
    return InRange(year) ? YearOfLastDay(year).DayOfYear() : -1;
}

DateTime YearOfFirstDay(int year) {
    return MonthOfFirstDay(year, 1);
}

DateTime YearOfLastDay(int year) {
    return MonthOfLastDay(year, 12);
}

int MonthOfTotalDay(int year, int month) {
    return InRange(year, month) ? DateTime::DaysInMonth(year, month) : -1;
}

DateTime MonthOfFirstDay(int year, int month) {
    return InRange(year, month) ? DateTime(year, month, 1) : DateTime::MaxValue();
}

DateTime MonthOfLastDay(int year, int month) {
    return InRange(year, month) ? DateTime(year, month, MonthOfTotalDay(year, month)) : DateTime::MaxValue();
}

int WeekOfTotalWeeks(DateTime beginDate, DateTime endDate, int dayOfWeek) {
    const int days = (endDate - beginDate).Days();
    const int daysToFirst = (dayOfWeek - beginDate.DayOfWeek() + 7) % 7;
    return days / 7 + (daysToFirst <= days % 7 ? 1 : 0);
}

int QuarterOfCurrent(int month) {
    return month >= 1 && month <= 12 ? (month + 2) / 3 : -1;
}

Period QuarterOfDate(int year, int quarter) {
    if (!InRange(year) || quarter < 1 || quarter > 4) return {};
    const DateTime begin(year, quarter * 3 - 2, 1);
    return {begin, begin.AddMonths(3).AddSeconds(-0.001)};
}

Period QuarterOfDate(DateTime date) {
    return QuarterOfDate(date.Year(), QuarterOfCurrent(date.Month()));
}

}  // namespace lumi::TimeUtil
