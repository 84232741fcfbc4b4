/*
 * Runs the event list through midnight without reopening it: the clock is set to Saturday
 * 23:58:30, the entries are read as closed with their countdowns, 150 seconds pass, and the same
 * entries are read again as open for Sunday.
 */
#include "support/EventTest.h"

namespace lumi {
namespace {

struct EventListTest : EventTest {
    bool IsClosed(ActivityType type) const {
        return Shows(NameOf(type) + "/CountDownMask") && !Shows(NameOf(type) + "/PlayBtn");
    }
    std::string CountdownOf(ActivityType type) const { return TextOf(NameOf(type) + "/CountDownMask"); }
};

// Late on a Saturday the word search is closed, and the swipe event has been played out.
TEST_F(EventListTest, AListLeftOpenPastMidnightShowsTheNewDay) {
    options.now = DateTime(2026, 2, 28, 23, 58, 30);
    Store("WordSwipe_ActivityAttemptCount", 2);
    Store("LastLoginDate", options.now.DayOfYear());
    StartAtEventList();
    EXPECT_TRUE(IsClosed(ActivityType::WordSearch));
    EXPECT_TRUE(IsClosed(ActivityType::WordSwipe));
    EXPECT_EQ(CountdownOf(ActivityType::WordSearch), "Starts in 00H 01M");
    EXPECT_EQ(CountdownOf(ActivityType::WordSwipe), "Starts in 00H 01M") << "to Sunday, not to the end of today";
    EXPECT_TRUE(FindAll("WordLine").empty()) << "the line event never opens";

    // Midnight is 90 seconds away, so the wait ends about a minute into Sunday. Some 23 hours and
    // 59 minutes are then left, and the prefix "Ends in 23H 5" leaves room for the seconds spent
    // on the start.
    Wait(150);
    for (const ActivityType type : {ActivityType::WordSearch, ActivityType::WordSwipe}) {
        SCOPED_TRACE(NameOf(type));
        EXPECT_FALSE(IsClosed(type));
        EXPECT_EQ(TextOf(NameOf(type) + "/AttemptCountTxt"), "Attempt left x1");
        EXPECT_THAT(TextOf(NameOf(type) + "/CountDownBg/CountDownText"), testing::StartsWith("Ends in 23H 5"));
    }
    EXPECT_EQ(Player().GetActivityPassLevel(ActivityType::WordSwipe), 0);
}

}  // namespace
}  // namespace lumi
