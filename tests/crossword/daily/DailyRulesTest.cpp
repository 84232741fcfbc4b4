/*
 * Checks the daily rules as plain functions on dates, stars and cards, with no scene or panel.
 * Tables of inputs and expected results pin the limits on both sides, and damaged input is mixed
 * in to show that it is refused or brought into range. Tests that use the clock or
 * DailyDataMoudle::Instance first create a Run, which has to live as long as they use them.
 */
#include <gmock/gmock.h>

#include "crossword/daily/CalendarData.h"
#include "crossword/daily/DailyDataMoudle.h"
#include "crossword/daily/DailyRules.h"
#include "crossword/daily/RewardCardData.h"
#include "engine/core/Run.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Random.h"

namespace lumi {
namespace {

using namespace DailyRules;
using testing::ElementsAre;

TEST(DailyDates, KeysReadBackAndAnythingElseIsNoDay) {
    EXPECT_EQ(DailyDataMoudle::GetDateKey({2026, 1, 5, 23, 59}), "20260105");
    EXPECT_EQ(DailyDataMoudle::FormatDateTime("20240229"), DateTime(2024, 2, 29));
    EXPECT_EQ(DailyDataMoudle::GetDateKey(*DailyDataMoudle::FormatDateTime("20240229")), "20240229");
    // In order: nothing at all, 29 February in a common year, month 13, day 0, a digit too few,
    // separators, a letter at the end and the year 0.
    for (const char* damaged :
         {"", "20230229", "20241301", "20240100", "2024031", "2024-3-1", "2024031x", "00000101"}) {
        EXPECT_FALSE(DailyDataMoudle::FormatDateTime(damaged)) << damaged;
    }
}

TEST(DailyDates, TodayIsTheUtcDateWhateverTheLocalOne) {
    const lumi::Run run;
    // The time given is UTC, so the local clock already reads 02:59:30 on 2 March while the UTC
    // date is still the 1st.
    auto& clock = lumi::Run::Provide(std::make_shared<Clock>(DateTime(2026, 3, 1, 23, 59, 30), TimeSpan::FromHours(3)));
    EXPECT_EQ(DailyDataMoudle::Instance().GetCurrentTime(), DateTime(2026, 3, 1));
    clock.SetZone(TimeSpan::FromHours(-3));
    // Now 00:00:30 UTC on 2 March, with the local clock at 21:00:30 on the 1st.
    clock.Advance(60);
    EXPECT_EQ(DailyDataMoudle::Instance().GetCurrentTime(), DateTime(2026, 3, 2));
}

TEST(DailyDates, EachGiftOfEachMonthHasAFlagOfItsOwn) {
    const lumi::Run run;
    auto& dates = DailyDataMoudle::Instance();
    // Only year and month enter the key: the flag is set with the 17th and read back with the 1st.
    dates.SetMonthReward({2024, 3, 17}, 2);
    EXPECT_THAT((std::vector{dates.GetMonthReward({2024, 3, 1}, 1), dates.GetMonthReward({2024, 3, 1}, 2),
                             dates.GetMonthReward({2024, 3, 1}, 3), dates.GetMonthReward({2025, 3, 1}, 2)}),
                ElementsAre(false, true, false, false));
    EXPECT_EQ(DailyDataMoudle::MonthRewardKey({2024, 10, 1}, 1), "2024_10&1");
    EXPECT_EQ(DailyDataMoudle::MonthRewardKey({2024, 1, 1}, 1), "2024_1&1");
}

TEST(CalendarGrid, TheFirstRowAlwaysHoldsDaysOfTheMonthBefore) {
    const CalendarData calendar;
    // March 2026 begins on a Sunday, June 2026 on a Monday, February 2024 on a Thursday.
    const std::tuple<DateTime, DateTime, int> cases[] = {
        {{2026, 3, 15}, {2026, 2, 22}, 7}, {{2026, 6, 1}, {2026, 5, 31}, 1}, {{2024, 2, 29}, {2024, 1, 28}, 4}};
    for (const auto& [month, first, lead] : cases) {
        const auto days = calendar.Days(month);
        ASSERT_EQ(days.size(), 42u);
        EXPECT_EQ(days.front(), first);
        EXPECT_EQ(days[lead], DateTime(month.Year(), month.Month(), 1));
        EXPECT_EQ(days.back(), first.AddDays(41));
    }
}

TEST(DailyStars, TheSliderGivesTheDaysStars) {
    // Stars of the day change at 4, 7 and 10 on the slider. Anything above 10 stays at three.
    const std::pair<int, int> cases[] = {{0, 0}, {3, 0}, {4, 1}, {6, 1}, {7, 2}, {9, 2}, {10, 3}, {14, 3}};
    for (const auto& [slider, stars] : cases) EXPECT_EQ(DayStars(slider), stars) << slider;
}

TEST(DailyStars, AMonthCountsOnlyItsFinishedDaysAndSkipsDamagedRecords) {
    const std::map<std::string, DailyData> records{
        {"20240201", {.Key = "20240201", .Star = 3, .Over = 1}},
        {"20240229", {.Key = "20240229", .Star = 2, .Over = 1}},
        {"20240215", {.Key = "20240215", .Star = 3, .Over = 0}},
        {"20240301", {.Key = "20240301", .Star = 3, .Over = 1}},
        {"2024021", {.Key = "2024021", .Star = 3, .Over = 1}},
        {"20240210", {.Key = "20240210", .Star = 9, .Over = 1}},
    };
    // The 1st gives 3, the 29th gives 2, and the 9 of the 10th is cut to 3. The unfinished 15th,
    // the day in March and the key with seven digits add nothing.
    EXPECT_EQ(MonthStars(records, {2024, 2, 10}), 3 + 2 + 3);
    EXPECT_EQ(AllStars({2024, 2, 1}), 87);
    EXPECT_EQ(AllStars({2023, 2, 1}), 84);
    EXPECT_EQ(AllStars({2024, 3, 1}), 93);
}

TEST(DailyStars, OneGiftOpensAtATimeTheHighestFirst) {
    // Of 87 stars, 29 are not yet enough for the first gift and 30 are; the third needs all 87.
    // With 61 stars the second gift comes first, and once it is claimed the first one is still
    // due. An empty array means that none is claimed.
    const std::tuple<int, std::array<bool, 3>, int> cases[] = {
        {29, {}, 0},
        {30, {}, 1},
        {61, {}, 2},
        {61, {false, true, false}, 1},
        {87, {}, 3},
        {87, {true, true, true}, 0},
        {86, {true, false, false}, 2},
    };
    for (const auto& [stars, claimed, gift] : cases) EXPECT_EQ(DueGift(stars, 87, claimed), gift) << stars;
}

TEST(DailyStars, AResultIsKeptOnlyWhenItIsBetterOrTheFirstFinish) {
    // A record may exist with Over still 0. The first finish then counts even without stars, just
    // as it does when there is no record.
    const DailyData none{.Key = "20260302"};
    const DailyData two{.Key = "20260302", .Star = 2, .Over = 1};
    const DailyData rewarded{.Key = "20260302", .Star = 1, .Rewarded = 1, .Over = 1};
    const DailyData tooMany{.Key = "20260302", .Star = 7, .Over = 1};
    const DailyData negative{.Key = "20260302", .Star = -4, .Over = 1};
    const auto result = [](int star, int over = 1) { return DailyData{.Key = "20260302", .Star = star, .Over = over}; };
    EXPECT_EQ(JudgeResult(nullptr, result(3, 0)), ResultKind::Nothing);
    EXPECT_EQ(JudgeResult(nullptr, result(0)), ResultKind::Finished);
    EXPECT_EQ(JudgeResult(&none, result(0)), ResultKind::Finished);
    EXPECT_EQ(JudgeResult(nullptr, result(1)), ResultKind::MoreStars);
    EXPECT_EQ(JudgeResult(&two, result(2)), ResultKind::Nothing);
    EXPECT_EQ(JudgeResult(&two, result(1)), ResultKind::Nothing);
    EXPECT_EQ(JudgeResult(&two, result(3)), ResultKind::MoreStars);
    // A record marked as rewarded takes no later result, not even one with more stars.
    EXPECT_EQ(JudgeResult(&rewarded, result(3)), ResultKind::Nothing);
    // A damaged count of stars reads as the nearest count there can be.
    EXPECT_EQ(JudgeResult(&tooMany, result(3)), ResultKind::Nothing);
    EXPECT_EQ(JudgeResult(&negative, result(1)), ResultKind::MoreStars);
    // The steps begin after the stars already held and include the new count, so going from 1 to 3
    // gives 2 and 3.
    EXPECT_THAT(StarSteps(0, 3), ElementsAre(1, 2, 3));
    EXPECT_THAT(StarSteps(1, 3), ElementsAre(2, 3));
    EXPECT_THAT(StarSteps(2, 3), ElementsAre(3));
}

TEST(RewardCards, EveryDealHasOnePropAndTwoCoinCardsTheSmallestHidden) {
    for (const bool revamp : {false, true}) {
        const std::vector<int> coins = revamp ? std::vector{15, 25, 40} : std::vector{35, 60, 80};
        // The fixed seed makes each run deal the same cards, and 300 deals leave room for every
        // coin value to turn up.
        Random random(7);
        std::set<int> seenCoins;
        for (int deal = 0; deal < 300; ++deal) {
            const auto cards = DealRewardCards(revamp, random);
            ASSERT_EQ(cards.size(), 3u);
            EXPECT_EQ(std::ranges::count(cards, RewardCardType::Money, &RewardCardData::Type), 2);
            EXPECT_EQ(std::ranges::count(cards, false, &RewardCardData::IsShow), 1);
            const auto hidden = std::ranges::find(cards, false, &RewardCardData::IsShow);
            EXPECT_EQ(hidden->Type, RewardCardType::Money);
            for (const RewardCardData& card : cards) {
                if (card.Type != RewardCardType::Money) {
                    EXPECT_EQ(card.Num, 1);
                    continue;
                }
                seenCoins.insert(static_cast<int>(card.Num));
                // The hidden card is the first of the smallest.
                EXPECT_LE(hidden->Num, card.Num);
                // Two coin cards may hold the same number. The cards lie in one contiguous
                // sequence, so comparing addresses compares positions: of two cards with 35, the
                // earlier one must be hidden.
                if (card.Num == hidden->Num && &card != &*hidden) {
                    EXPECT_GT(&card, &*hidden);
                }
            }
        }
        // Equality works both ways: no value outside the list was dealt, and each value in it came
        // up.
        EXPECT_EQ(seenCoins, std::set<int>(coins.begin(), coins.end()));
    }
}

}  // namespace
}  // namespace lumi
