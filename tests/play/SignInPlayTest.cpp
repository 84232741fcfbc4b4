/*
 * Signs in through the weekly dialog and compares what the player owns before and after. The
 * fixture starts the game on 2 March 2026, and the tests move the Clock or store an earlier start
 * day to reach other days of the seven-day window. Wallet holds the coins and three kinds of
 * props, so one comparison covers them together.
 */
#include "economy/signin/WeeklySignInPanel.h"
#include "engine/core/Run.h"
#include "engine/platform/Clock.h"
#include "play/LiveTest.h"

namespace lumi {
namespace {

class SignInPlay : public LiveTest {
public:
    SignInPlay() { options.now = DateTime(2026, 3, 2, 10); }

    struct Wallet {
        int coins, hints, bullseyes, rockets;
        bool operator==(const Wallet&) const = default;
    };

    static Wallet Owned() {
        return {Player().Money(), Player().GetPropNum(PropType::RandomHint), Player().GetPropNum(PropType::CustomHint),
                Player().GetPropNum(PropType::RocketHint)};
    }

    /// Opens the dialog, signs in and closes it with the claim button.
    void SignInToday() {
        OpenFromHome("WeeklySignInBtn", WeeklySignInPanel::kPath);
        Tap("SignInBtn", 2);
        Tap("ClaimBtn", 1.5);
        ASSERT_FALSE(IsOpen(WeeklySignInPanel::kPath));
    }
};

TEST_F(SignInPlay, EachOfSevenDaysPaysItsCellOnce) {
    StartPlayer();
    const Wallet start = Owned();
    const auto gained = [&start] {
        const Wallet now = Owned();
        return Wallet{now.coins - start.coins, now.hints - start.hints, now.bullseyes - start.bullseyes,
                      now.rockets - start.rockets};
    };

    SignInToday();
    EXPECT_EQ(gained(), (Wallet{30, 0, 0, 0}));

    // The same day again only says so.
    OpenFromHome("WeeklySignInBtn", WeeklySignInPanel::kPath);
    EXPECT_TRUE(Shows("Day1/SignedObj"));
    EXPECT_FALSE(Shows("Day2/TodayObj"));
    TapQuickly("SignInBtn", 3);
    Wait(0.5);
    EXPECT_TRUE(ShowsText("You've claimed today's rewards"));
    EXPECT_EQ(gained(), (Wallet{30, 0, 0, 0}));
    Tap("CloseBtn", 1.5);
    EXPECT_FALSE(IsOpen(WeeklySignInPanel::kPath));

    for (int day = 2; day <= 7; ++day) {
        // Day n falls on March n + 1: day 2 is the 3rd and day 7 the 8th, still inside the window
        // begun on the 2nd.
        Run::Get<Clock>().SetUtc(DateTime(2026, 3, day + 1, 9));
        const Wallet before = Owned();
        SignInToday();
        const Wallet after = Owned();
        // Coins count as one prize whatever the amount, while props count by number: 50 more coins
        // give 1, but two more hints would give 2.
        const int prizes = (after.coins > before.coins) + (after.hints - before.hints) +
                           (after.bullseyes - before.bullseyes) + (after.rockets - before.rockets);
        if (day == 2 || day == 6) {
            EXPECT_EQ(prizes, 1) << "a box holds one prize";
        }
    }
    EXPECT_EQ(Player().SignedCount(), 7);
    const Wallet all = gained();
    EXPECT_EQ(all.rockets, 1);
    EXPECT_GE(all.hints, 2);
    EXPECT_GE(all.bullseyes, 1);
    EXPECT_GE(all.coins, 30 + 100 + 50);

    // A new window starts over at the first day.
    Run::Get<Clock>().SetUtc(DateTime(2026, 3, 9, 9));
    OpenFromHome("WeeklySignInBtn", WeeklySignInPanel::kPath);
    EXPECT_TRUE(Shows("Day1/TodayObj"));
    EXPECT_FALSE(Shows("Day1/SignedObj"));
    EXPECT_FALSE(Shows("Day7/SignedObj"));
}

TEST_F(SignInPlay, ClosingAfterAPropOnlyDayClosesAtOnce) {
    // The window began on 1 March, day 60 of the year, and ends seven days later, at midnight as
    // the 8th begins. From 10:00 on the 2nd that leaves 5 days and 14 hours, which reads 5 DAY
    // 13:59 once some seconds have passed.
    Store("SignInStartDay", DateTime(2026, 3, 1).DayOfYear());
    Store("SignedCount", 2);
    StartPlayer();
    const int coins = Player().Money();
    const int hints = Player().GetPropNum(PropType::RandomHint);
    OpenFromHome("WeeklySignInBtn", WeeklySignInPanel::kPath);
    EXPECT_THAT(TextOf("RemainText"), testing::StartsWith("5 DAY 13:59:"));
    Tap("SignInBtn", 2);
    EXPECT_EQ(Player().Money(), coins);
    // Less than half the 1.5 seconds that SignInToday allows: with no coins paid, the dialog must
    // be gone by then.
    Tap("ClaimBtn", 0.6);
    EXPECT_FALSE(IsOpen(WeeklySignInPanel::kPath));
    EXPECT_EQ(Player().GetPropNum(PropType::RandomHint), hints + 1);
}

}  // namespace
}  // namespace lumi
