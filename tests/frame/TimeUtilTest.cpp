/*
 * Checks the date helpers against fixed dates, and against a clock that the first test provides to
 * its Run.
 */
#include "frame/time/TimeUtil.h"

#include <gmock/gmock.h>

#include "engine/core/Run.h"

namespace lumi {
namespace {

using namespace TimeUtil;

TEST(TimeUtil, NowIsUtcAndOnlyAUnixTimeIsShownInLocalTime) {
    const lumi::Run run;
    // Local time here is already 01:00 on January 2nd, so a date of January 1st proves UTC. The
    // 1.9 seconds are cut to 1.
    lumi::Run::Provide(std::make_shared<Clock>(DateTime(1970, 1, 1, 23, 0, 0), TimeSpan::FromHours(2))).Advance(1.9);
    EXPECT_EQ(GetCurrTime(), 23 * 3600 + 1);
    EXPECT_EQ(GetDate(), "1970-01-01");
    EXPECT_EQ(GetDateTime(0), DateTime(1970, 1, 1, 2));
}

TEST(TimeUtil, WeeksBeginOnMondayAndMonthsAreWhole) {
    // March 1st 2026 is a Sunday, so its week began on February 23rd; the list stops at the given
    // day.
    EXPECT_THAT(GetWeekDate({2026, 3, 1}, "d"), testing::ElementsAre("23", "24", "25", "26", "27", "28", "1"));
    EXPECT_THAT(GetWeekDate({2026, 3, 2}, "d"), testing::ElementsAre("2"));
    EXPECT_EQ(AllDatesInAMonth({2024, 3, 31, 12}, -1).size(), 29u);
    EXPECT_EQ(AllDatesInAMonth({2024, 12, 5}, 1).back(), DateTime(2024, 12, 31));
    EXPECT_EQ(DateDiff("2024-03-01", "2024-01-31"), -30);
    // March 2026 has five Tuesdays (2) but four Wednesdays (3).
    EXPECT_EQ(WeekOfTotalWeeks({2026, 3, 1}, {2026, 3, 31}, 2), 5);
    EXPECT_EQ(WeekOfTotalWeeks({2026, 3, 1}, {2026, 3, 31}, 3), 4);
}

TEST(TimeUtil, ACountdownNeverShowsZero) {
    const std::pair<int, const char*> cases[] = {{0, "00:01"}, {59, "00:59"}, {3599, "59:59"}, {360000, "100:00:00"}};
    for (const auto& [seconds, text] : cases) EXPECT_EQ(SecondsToString(seconds), text);
}

}  // namespace
}  // namespace lumi
