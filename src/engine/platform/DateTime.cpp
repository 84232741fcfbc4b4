/*
 * Keeps a date and time as one count of ticks since 0001-01-01 and works out the calendar parts
 * from it when asked. Adding and subtracting spans goes through `FromTicks`, which holds the count
 * within the supported years. `Parse` reads text through a `Scanner` that notes failure and
 * carries on, so the result is judged once at the end; `ToString` goes the other way, one pattern
 * field at a time.
 */
#include "engine/platform/DateTime.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <stdexcept>

#include "engine/core/Strings.h"

namespace lumi {
namespace {

namespace chrono = std::chrono;

constexpr int kLastYear = 9999;
constexpr chrono::sys_days kFirstDay = chrono::year(1) / 1 / 1;
// The last tick of the year 9999, one before the year 10000 begins.
constexpr std::int64_t kMaxTicks =
    (chrono::sys_days(chrono::year(kLastYear + 1) / 1 / 1) - kFirstDay).count() * TimeSpan::kTicksPerDay - 1;
constexpr std::array<std::string_view, 12> kMonthNames = {"January",   "February", "March",    "April",
                                                          "May",       "June",     "July",     "August",
                                                          "September", "October",  "November", "December"};

// Drops the time of day. Ticks of a `DateTime` are not negative, so the division rounds down to
// the right day.
chrono::sys_days DayOf(std::int64_t ticks) {
    return kFirstDay + chrono::days(ticks / TimeSpan::kTicksPerDay);
}

bool Exists(int year, int month, int day, int hour, int minute, int second) {
    const auto within = [](int value, int low, int high) { return value >= low && value <= high; };
    // The month is tested before `DaysInMonth` is called, which needs one from 1 to 12.
    return within(year, 1, kLastYear) && within(month, 1, 12) && within(day, 1, DateTime::DaysInMonth(year, month)) &&
           within(hour, 0, 23) && within(minute, 0, 59) && within(second, 0, 59);
}

/// Eats a text from the front.
struct Scanner {
    std::string_view rest;
    // Once set it stays set, whatever is read afterwards.
    bool failed = false;

    bool Take(char c) {
        if (!rest.starts_with(c)) return false;
        rest.remove_prefix(1);
        return true;
    }

    std::string_view Digits() {
        const auto digits = rest.substr(0, rest.find_first_not_of("0123456789"));
        rest.remove_prefix(digits.size());
        return digits;
    }

    // A number that cannot be read counts as 0 and sets `failed`, so callers need no check of
    // their own.
    int Number() {
        const auto number = ParseInt(Digits());
        failed |= !number;
        return number.value_or(0);
    }

    int NumberAfter(char separator) {
        failed |= !Take(separator);
        return Number();
    }
};

// Without a "Z" or a sign nothing is eaten and the offset is zero; any text left over then makes
// `Parse` fail.
TimeSpan ScanOffset(Scanner& in) {
    if (in.Take('Z')) return {};
    const int sign = in.Take('+') ? 1 : in.Take('-') ? -1 : 0;
    if (sign == 0) return {};
    const int hours = in.Number();
    const int minutes = in.NumberAfter(':');
    in.failed |= hours > 14 || minutes > 59;
    // The sign covers the minutes too: "-05:30" is -330 minutes.
    return TimeSpan::FromMinutes(sign * (hours * 60.0 + minutes));
}

}  // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) {
    constexpr auto kLongest = static_cast<double>(kMaxTicks);
    // Clamped before rounding, since `llround` has no defined result beyond 64 bits. The limit
    // also leaves room to add the span to any `DateTime` without overflow.
    return {std::llround(std::clamp(seconds * kTicksPerSecond, -kLongest, kLongest))};
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
    if (!Exists(year, month, day, hour, minute, second)) {
        throw std::out_of_range(fmt::format("No such time: {}-{}-{} {}:{}:{}", year, month, day, hour, minute, second));
    }
    const auto days = chrono::sys_days(chrono::year(year) / month / day) - kFirstDay;
    // 0001-01-02 00:01:00 is one day and 60 seconds of ticks.
    m_Ticks = days.count() * TimeSpan::kTicksPerDay + ((hour * 60 + minute) * 60 + second) * TimeSpan::kTicksPerSecond;
}

DateTime DateTime::FromTicks(std::int64_t ticks) {
    DateTime time;
    time.m_Ticks = std::clamp<std::int64_t>(ticks, 0, kMaxTicks);
    return time;
}

DateTime DateTime::FromUnixSeconds(std::int64_t seconds) {
    constexpr std::int64_t kMostSeconds = kMaxTicks / TimeSpan::kTicksPerSecond;
    // Limits the seconds before they are multiplied, which could overflow; the addition then stops
    // at the first or last date.
    return UnixEpoch() + TimeSpan{std::clamp(seconds, -kMostSeconds, kMostSeconds) * TimeSpan::kTicksPerSecond};
}

DateTime DateTime::MaxValue() {
    return FromTicks(kMaxTicks);
}

int DateTime::DaysInMonth(int year, int month) {
    return static_cast<int>(static_cast<unsigned>((chrono::year(year) / month / chrono::last).day()));
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    Scanner in{Trim(text)};
    int year = in.Number(), month = 0, day = 0;
    if (in.rest.starts_with('/')) {
        // The first number was taken for a year until the slash showed otherwise: "03/02/2026" is
        // 2 March.
        month = year;
        day = in.NumberAfter('/');
        year = in.NumberAfter('/');
    } else {
        month = in.NumberAfter('-');
        day = in.NumberAfter('-');
    }

    int hour = 0, minute = 0, second = 0;
    TimeSpan fraction, offset;
    if (in.Take(' ') || in.Take('T')) {
        hour = in.Number();
        minute = in.NumberAfter(':');
        if (in.Take(':')) second = in.Number();
        // The digits are read as a decimal fraction, so ".5" is half a second, not 5 of some unit.
        if (in.Take('.')) fraction = TimeSpan::FromSeconds(ParseDouble(fmt::format("0.{}", in.Digits())).value_or(0));
        offset = ScanOffset(in);
    }
    // Text left over is a failure too. `Exists` is asked here so that the constructor below cannot
    // throw.
    if (in.failed || !in.rest.empty() || !Exists(year, month, day, hour, minute, second)) return std::nullopt;
    // 10:00 at "+02:00" is 08:00 in UTC, hence the minus.
    return DateTime(year, month, day, hour, minute, second) + fraction - offset;
}

std::int64_t DateTime::UnixSeconds() const {
    // Cut toward zero, so half a second before 1970 gives 0.
    return (*this - UnixEpoch()).ticks / TimeSpan::kTicksPerSecond;
}

int DateTime::Year() const {
    return static_cast<int>(chrono::year_month_day(DayOf(m_Ticks)).year());
}

int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(chrono::year_month_day(DayOf(m_Ticks)).month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(chrono::year_month_day(DayOf(m_Ticks)).day()));
}

int DateTime::DayOfWeek() const {
    return static_cast<int>(chrono::weekday(DayOf(m_Ticks)).c_encoding());
}

int DateTime::DayOfYear() const {
    // Whole days since 1 January, plus one: any time on 1 February gives 32.
    return (*this - DateTime(Year(), 1, 1)).Days() + 1;
}

DateTime DateTime::AddMonths(int months) const {
    // Months counted from the year 0, held between January of year 1 and December 9999. November
    // 2026 plus 3 is 24325, which is 2027 with 1 left over: February. The sum is 64 bits wide so
    // that a huge `months` cannot overflow.
    const auto index = std::clamp(Year() * 12LL + Month() - 1 + months, 12LL, kLastYear * 12LL + 11);
    const int year = static_cast<int>(index / 12);
    const int month = static_cast<int>(index % 12) + 1;
    // 31 January 2026 plus one month is 28 February, at the same time of day.
    return DateTime(year, month, std::min(Day(), DaysInMonth(year, month))) + TimeOfDay();
}

std::string DateTime::ToString(std::string_view pattern) const {
    std::string text;
    while (!pattern.empty()) {
        // A field is a run of one repeated character: "yyyy-MM" splits into "yyyy", "-" and "MM".
        const std::string_view field = pattern.substr(0, pattern.find_first_not_of(pattern.front()));
        pattern.remove_prefix(field.size());
        // The length of the run is the least width: the day 5 is "05" for "dd" and "5" for "d",
        // and a longer number is not cut.
        const auto padded = [&](int number) { return fmt::format("{:0{}}", number, field.size()); };
        // Names come before the switch, where a run of M would be written as a number.
        if (field == "MMMM" || field == "MMM") {
            text += kMonthNames[Month() - 1].substr(0, field == "MMM" ? 3 : field.npos);
            continue;
        }
        switch (field.front()) {
            case 'y':
                text += padded(Year());
                break;
            case 'M':
                text += padded(Month());
                break;
            case 'd':
                text += padded(Day());
                break;
            case 'H':
                text += padded(Hour());
                break;
            case 'm':
                text += padded(Minute());
                break;
            case 's':
                text += padded(Second());
                break;
            default:
                // Copies the whole run, so "--" stays two dashes.
                text += field;
        }
    }
    return text;
}

}  // namespace lumi
