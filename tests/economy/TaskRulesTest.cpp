/*
 * Checks two calculations behind the task panel: when a tab's period ends and where a chest stands
 * on the progress bar.
 */
#include <gtest/gtest.h>

#include "economy/tasks/TaskPanel.h"
#include "economy/tasks/TaskProgress.h"
#include "frame/time/DayCountdown.h"

namespace lumi {
namespace {

TEST(TaskRules, TabsEndAtTheNextUtcMidnightOrSunday) {
    const struct {
        DateTime now;
        bool isDaily;
        const char* left;
    } cases[] = {
        {{2026, 3, 2, 22, 59, 30}, true, "01:00:30"},
        {{2026, 3, 6, 12}, false, "1 DAY 12:00:00"},  // a Friday
        {{2026, 3, 1}, false, "7 DAY 00:00:00"},      // a Sunday's first moment
        {{2026, 3, 1}, true, "1 DAY 00:00:00"},
    };
    // A period that starts right now ends a full length later, not at once: Sunday 00:00 gives
    // seven days for the weekly tab and one for the daily. From Friday noon to Sunday 00:00 is a
    // day and a half.
    for (const auto& c : cases) EXPECT_EQ(DayCountdownText(TaskEndTime(c.now, c.isDaily) - c.now), c.left);
}

TEST(TaskRules, ChestsStandAtTheirShareOfTheBar) {
    // A daily point is worth 7.9 units, so 40 points give 316; a weekly one is worth 4.9375,
    // giving 197.5. Full marks are 100 and 160, and both reach the end of the bar.
    EXPECT_EQ(TaskChestCentre(40, true), 316);
    EXPECT_EQ(TaskChestCentre(70, true), 553);
    EXPECT_EQ(TaskChestCentre(100, true), TaskProgress::kBarLength);
    EXPECT_EQ(TaskChestCentre(40, false), 197.5f);
    EXPECT_EQ(TaskChestCentre(100, false), 493.75f);
    EXPECT_EQ(TaskChestCentre(160, false), TaskProgress::kBarLength);
}

}  // namespace
}  // namespace lumi
