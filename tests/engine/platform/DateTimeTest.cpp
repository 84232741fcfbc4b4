/*
 * Checks date parsing, formatting and calendar sums against fixed results.
 */
#include <gmock/gmock.h>

#include "engine/platform/Clock.h"

namespace lumi {
namespace {

TEST(DateTime, ParsesOnlyWholeAndRealTimes) {
    // An offset is taken off, so 01:00+02:30 becomes 22:30 the day before; with slashes the month
    // comes first. A part that is out of range or left over rejects the whole text.
    const std::pair<const char*, const char*> cases[] = {
        {"2024-02-29", "2024-02-29 00:00:00"},
        {" 2026-03-02 10:05:09 ", "2026-03-02 10:05:09"},
        {"2026-03-02T10:00:00.75Z", "2026-03-02 10:00:00"},
        {"2026-03-02T01:00+02:30", "2026-03-01 22:30:00"},
        {"3/2/2026 10:05:09", "2026-03-02 10:05:09"},
        {"2026-02-29", "none"},
        {"2026-13-01", "none"},
        {"2026-03-02 24:00", "none"},
        {"2026-03-02 10:00 soon", "none"},
        {"99999999999-01-01", "none"},
        {"", "none"},
    };
    for (const auto& [text, expected] : cases) {
        const auto time = DateTime::Parse(text);
        EXPECT_EQ(time ? time->ToString() : "none", expected) << text;
    }
}

TEST(DateTime, KnowsTheCalendar) {
    const DateTime eve(2024, 12, 31, 23, 59, 59);
    EXPECT_EQ(eve.DayOfYear(), 366);
    EXPECT_EQ(eve.DayOfWeek(), 2);
    EXPECT_EQ(eve.UnixSeconds(), 1735689599);
    EXPECT_EQ(eve.AddSeconds(1).ToString("d MMM yyyy, yyyyMMdd"), "1 Jan 2025, 20250101");
    // Ten months back from 31 December there is no 31 February, so the day drops to 29.
    EXPECT_EQ(eve.AddMonths(-10), DateTime(2024, 2, 29, 23, 59, 59));
    EXPECT_EQ(DateTime::UnixEpoch().Ticks(), 621355968000000000);
    // Results beyond the range stop at its ends and do not wrap round.
    EXPECT_EQ(DateTime::FromUnixSeconds(INT64_MAX), DateTime::MaxValue());
    EXPECT_EQ(eve.AddDays(-1e30), DateTime());
}

}  // namespace
}  // namespace lumi
