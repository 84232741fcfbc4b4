/*
 * Opens the daily panel at chosen times and checks the calendar, the lock on past days and the
 * paying of awards. Results are handed straight to PlayOver, so no level is played, and are then
 * read back from the store, the progress text and the player's coins. Time, settings and stored
 * records have to be in place before OpenDaily, which is called again wherever a test needs a
 * fresh visit.
 */
#include "crossword/daily/DailyFullStarAwardPanel.h"
#include "data/player/PlayerDataModule.h"
#include "engine/platform/Clock.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "support/DailyPlayer.h"

namespace lumi {
namespace {

TEST_F(DailyTest, TheCalendarShowsThisMonthAndTheOneBeforeOnly) {
    options.now = *DateTime::Parse("2024-03-31T22:00:00Z");
    OpenDaily();
    EXPECT_EQ(TextOf("Calendar/Head/TitleText"), "MAR");
    EXPECT_TRUE(Shows("PlayButton"));
    EXPECT_FALSE(Shows("VideoImg"));

    Tap("NextButton");
    EXPECT_TRUE(ShowsText("You can not view the next month"));
    Tap("LastButton");
    EXPECT_EQ(TextOf("Calendar/Head/TitleText"), "FEB");
    // The 31st was chosen in March and February 2024 ends on the 29th, so the day is cut to the
    // month's last one. The month's goal is three stars a day: 29 * 3 = 87.
    EXPECT_EQ(Month().getSelectDT(), DateTime(2024, 2, 29));
    EXPECT_EQ(TextOf("Date/DayText"), "29");
    EXPECT_EQ(TextOf("ProgressText"), "0/87");
    EXPECT_TRUE(Shows("VideoImg"));
    Tap("LastButton");
    EXPECT_TRUE(ShowsText("You can not view the previous month"));
    EXPECT_EQ(TextOf("Calendar/Head/TitleText"), "FEB");

    // Days of the neighbouring months are in the grid but cannot be chosen.
    const DayItem& march1 = *Month().GetDayItem("20240301");
    EXPECT_FALSE(march1.DayText->GetNode().ActiveSelf());
    TapDay({2024, 3, 1});
    EXPECT_EQ(Month().getSelectDT(), DateTime(2024, 2, 29));
    TapDay({2024, 2, 14});
    EXPECT_EQ(TextOf("Date/DayText"), "14");

    Tap("NextButton");
    // The day of the month carries over: the 14th chosen in February becomes 14 March.
    EXPECT_EQ(Month().getSelectDT(), DateTime(2024, 3, 14));
    EXPECT_TRUE(Shows("PlayButton"));
}

TEST_F(DailyTest, PastMidnightTheOldTodayNeedsAVideoAndTheNewDayWaits) {
    options.now = *DateTime::Parse("2026-03-02T23:59:00Z");
    OpenDaily();
    EXPECT_FALSE(Shows("VideoImg"));
    // One minute before midnight plus 90 seconds gives 00:00:30 on 3 March.
    Wait(90);
    // The calendar keeps the day it opened on; the clock has moved on.
    TapDay({2026, 3, 3});
    // 3 March lies after the day the calendar opened on, so it still counts as a coming day. 2
    // March can be played, but by the clock it is now a past day and needs a video.
    EXPECT_FALSE(Shows("PlayButton"));
    TapDay({2026, 3, 2});
    EXPECT_TRUE(Shows("PlayButton"));
    EXPECT_TRUE(Shows("VideoImg"));
}

TEST_F(DailyTest, AClockThatJumpsMovesNeitherTheCalendarNorADaysResult) {
    OpenDaily();
    auto& clock = lumi::Run::Get<Clock>();
    // The clock goes seven weeks ahead and then back into the previous year. Neither jump may
    // change the month shown, nor the day under which the result is stored.
    clock.SetUtc(*DateTime::Parse("2026-04-20T10:00:00Z"));
    Wait(1);
    clock.SetUtc(*DateTime::Parse("2025-12-30T10:00:00Z"));
    Tap("NextButton");
    EXPECT_EQ(TextOf("Calendar/Head/TitleText"), "MAR");
    Panel().PlayOver({.Key = "20260302", .Star = 2, .Over = 1});
    Wait(3);
    EXPECT_EQ(Stored("20260302").Star, 2);
    EXPECT_EQ(TextOf("ProgressText"), "2/93");
}

TEST_F(DailyTest, APastDayStaysLockedWhileNoVideoIsReady) {
    options.settings.adsFill = false;
    OpenDaily();
    TapDay({2026, 3, 1});
    Tap("PlayButton");
    EXPECT_TRUE(ShowsText("Oops! The short video is not ready!"));
    EXPECT_FALSE(Board().IsInGame());
    // The tap must leave no trace in the store, or the day would be unlocked without a video.
    EXPECT_EQ(Stored("20260301").IsFree, 0);
    EXPECT_TRUE(Shows("VideoImg"));
}

TEST_F(DailyTest, ADaysStarsAreStoredBeforeTheyFlyAndTheAwardPaysOnce) {
    OpenDaily();
    const int coins = PlayerDataModule::Instance().Money();
    Panel().PlayOver({.Key = "20260302", .Star = 3, .Over = 1});
    // Read before any wait, so the record must be written within PlayOver itself and not when the
    // stars land.
    EXPECT_EQ(Stored("20260302").Star, 3);
    Wait(0.5);
    // Ended during the flight: the day is kept, and the next visit offers its award, once.
    OpenDaily();
    EXPECT_EQ(Stored("20260302"), (DailyData{.Key = "20260302", .Star = 3, .Over = 1}));
    EXPECT_EQ(Panel().PassProgress->Value(), 3);
    EXPECT_EQ(TextOf("ProgressText"), "3/93");
    ASSERT_TRUE(WaitUntil([&] { return IsOpen(DailyFullStarAwardPanel::kPath); }, 2));
    Wait(1);
    Tap("ReceiveBtn", 2);
    EXPECT_EQ(PlayerDataModule::Instance().Money(), coins + DailyFullStarAwardPanel::kCoins);
    OpenDaily();
    EXPECT_FALSE(IsOpen(DailyFullStarAwardPanel::kPath));

    Panel().PlayOver({.Key = "20260301", .Star = 3, .Over = 1});
    // The ScreenButton is up while the stars fly and gone once the award dialog is open.
    EXPECT_TRUE(Shows("ScreenButton"));
    ASSERT_TRUE(WaitUntil([&] { return IsOpen(DailyFullStarAwardPanel::kPath); }, 5));
    EXPECT_FALSE(Shows("ScreenButton"));
    EXPECT_EQ(TextOf("ProgressText"), "6/93");
    Wait(1);
    // The point is kept because the second tap must hit the same place after the button has begun
    // to go. That tap must not pay again: two awards in all, one for each day.
    const Vector2 receive = CenterOf(Find("ReceiveBtn"));
    TapAt(receive);
    // Past the button's own block, with the dialog closing.
    Wait(0.32);
    TapAt(receive);
    Wait(2);
    EXPECT_FALSE(IsOpen(DailyFullStarAwardPanel::kPath));
    EXPECT_EQ(PlayerDataModule::Instance().Money(), coins + 2 * DailyFullStarAwardPanel::kCoins);

    // No better, or no stars at all again: nothing is stored anew.
    Panel().PlayOver({.Key = "20260301", .Star = 2, .Over = 1});
    Panel().PlayOver({.Key = "20260301", .Star = 3, .Over = 0});
    Wait(3);
    EXPECT_FALSE(IsOpen(DailyFullStarAwardPanel::kPath));
    // Two stars are fewer than the stored three, and a result with Over 0 does not count, so the
    // record keeps its 3.
    EXPECT_EQ(Stored("20260301").Star, 3);
}

TEST_F(DailyTest, AMonthsGiftsOpenOneByOneAndPayOnce) {
    OpenDaily();
    for (int day = 1; day <= 20; ++day) {
        DailyData record{.Key = fmt::format("202602{:02}", day), .Star = 3, .Over = 1};
        // These records bypass the panel, so OpenDaily has to run again before the calendar counts
        // them: 20 days * 3 = 60 of 28 * 3 = 84.
        DBManager::Instance().SaveDailyDate(record, 0);
    }
    OpenDaily();
    Tap("LastButton");
    EXPECT_EQ(TextOf("ProgressText"), "60/84");
    const int coins = PlayerDataModule::Instance().Money();
    // A day of the shown month finished without stars: the highest due gift opens, and the next waits.
    Panel().PlayOver({.Key = "20260221", .Star = 0, .Over = 1});
    Wait(3);
    EXPECT_EQ(Stored("20260221").Over, 1);
    EXPECT_TRUE(DailyDataMoudle::Instance().GetMonthReward({2026, 2, 1}, 2));
    EXPECT_FALSE(DailyDataMoudle::Instance().GetMonthReward({2026, 2, 1}, 1));
    EXPECT_FALSE(Shows("Gift2Button"));
    // Gift 2 pays 500. Gift 1 is due as well but waits for the next finished day, when its 300
    // bring the sum to 800.
    EXPECT_EQ(PlayerDataModule::Instance().Money(), coins + 500);

    DismissInterstitial();
    Panel().PlayOver({.Key = "20260222", .Star = 0, .Over = 1});
    Wait(3);
    DismissInterstitial();
    EXPECT_TRUE(DailyDataMoudle::Instance().GetMonthReward({2026, 2, 1}, 1));
    EXPECT_EQ(PlayerDataModule::Instance().Money(), coins + 800);
    // With 60 stars the third gift is not due and the other two are claimed, so this finish pays
    // nothing.
    Panel().PlayOver({.Key = "20260223", .Star = 0, .Over = 1});
    Wait(3);
    EXPECT_EQ(PlayerDataModule::Instance().Money(), coins + 800);
    EXPECT_FALSE(DailyDataMoudle::Instance().GetMonthReward({2026, 3, 1}, 1));
}

}  // namespace
}  // namespace lumi
