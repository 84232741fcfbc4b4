#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace lumi {

/// A length of time in ticks of 100 nanoseconds.
struct TimeSpan {
    static constexpr std::int64_t kTicksPerSecond = 10'000'000;
    static constexpr std::int64_t kTicksPerMinute = 60 * kTicksPerSecond;
    static constexpr std::int64_t kTicksPerHour = 60 * kTicksPerMinute;
    static constexpr std::int64_t kTicksPerDay = 24 * kTicksPerHour;

    std::int64_t ticks = 0;

    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
    static TimeSpan FromHours(double hours) { return FromMinutes(hours * 60); }
    static TimeSpan FromDays(double days) { return FromHours(days * 24); }

    // The parts of "3 days, 4 hours, 5 minutes, 6 seconds", each cut toward zero.
    int Days() const { return static_cast<int>(ticks / kTicksPerDay); }
    int Hours() const { return static_cast<int>(ticks / kTicksPerHour % 24); }
    int Minutes() const { return static_cast<int>(ticks / kTicksPerMinute % 60); }
    int Seconds() const { return static_cast<int>(ticks / kTicksPerSecond % 60); }

    double TotalDays() const { return static_cast<double>(ticks) / kTicksPerDay; }
    double TotalHours() const { return static_cast<double>(ticks) / kTicksPerHour; }
    double TotalMinutes() const { return static_cast<double>(ticks) / kTicksPerMinute; }
    double TotalSeconds() const { return static_cast<double>(ticks) / kTicksPerSecond; }

    TimeSpan operator+(TimeSpan other) const { return {ticks + other.ticks}; }
    TimeSpan operator-(TimeSpan other) const { return {ticks - other.ticks}; }
    auto operator<=>(const TimeSpan&) const = default;
};

/// A date and a time of day from the year 1 to 9999, in no particular zone. Arithmetic stops at those two ends.
class DateTime {
public:
    /// The earliest there is, 0001-01-01 00:00.
    DateTime() = default;
    /// Throws when there is no such date or time.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    static DateTime FromTicks(std::int64_t ticks);
    static DateTime FromUnixSeconds(std::int64_t seconds);
    static DateTime UnixEpoch() { return {1970, 1, 1}; }
    static DateTime MaxValue();
    static int DaysInMonth(int year, int month);

    /// Reads "2026-03-02" or "03/02/2026", either with an optional time ("10:00", "T10:00:00.5"). A time that ends
    /// in "Z" or an offset such as "+02:00" comes back in UTC.
    static std::optional<DateTime> Parse(std::string_view text);

    std::int64_t Ticks() const { return m_Ticks; }
    std::int64_t UnixSeconds() const;
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return TimeOfDay().Hours(); }
    int Minute() const { return TimeOfDay().Minutes(); }
    int Second() const { return TimeOfDay().Seconds(); }
    /// Sunday is 0.
    int DayOfWeek() const;
    /// 1 January is 1.
    int DayOfYear() const;
    /// The midnight that began the day.
    DateTime Date() const { return *this - TimeOfDay(); }
    TimeSpan TimeOfDay() const { return {m_Ticks % TimeSpan::kTicksPerDay}; }

    DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
    DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
    DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
    DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }
    /// A day that the new month lacks becomes its last.
    DateTime AddMonths(int months) const;

    /// By the pattern letters yyyy, MMMM, MMM, MM, M, dd, d, HH, mm and ss; all else is copied.
    std::string ToString(std::string_view pattern = "yyyy-MM-dd HH:mm:ss") const;

    DateTime operator+(TimeSpan span) const { return FromTicks(m_Ticks + span.ticks); }
    DateTime operator-(TimeSpan span) const { return FromTicks(m_Ticks - span.ticks); }
    TimeSpan operator-(DateTime other) const { return {m_Ticks - other.m_Ticks}; }
    auto operator<=>(const DateTime&) const = default;

private:
    std::int64_t m_Ticks = 0;
};

}  // namespace lumi
