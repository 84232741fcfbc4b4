/*
 * Opens the dialogs that give coins and compares the player's balance before and after each way of
 * leaving them. Amounts are checked against the starting balance and add up within a test, so a
 * payment made twice or missed shows in the later checks too. The economy setting and the video
 * ads are controlled from the test, and the last test raises the coin event without a dialog.
 */
#include "data/records/Currency.h"
#include "frame/bus/EventManager.h"
#include "frame/prefs/PlayerPrefsUtil.h"
#include "services/ads/AdsWrapper.h"
#include "support/PlayWidgetTest.h"

namespace lumi {
namespace {

constexpr const char* kReward = "Prefabs/CoinsRewardPanel";
constexpr const char* kWelcome = "Prefabs/HandselCoinsPanel";
constexpr const char* kFreeCoins = "Prefabs/FreeCoinsPanel";

using CoinGiftsTest = PlayWidgetTest;

// The alias adds nothing to the fixture, so the balance runs on through the four openings: 150
// claimed, 70 sent away and 40 cut short make 260, and the last opening adds nothing.
TEST_F(CoinGiftsTest, OfferCoinsArePaidOnceWhetherClaimedSentAwayOrCutShortByTheEndOfARun) {
    const int start = Player().Money();
    Open(kReward, {150, std::string("OFFERS REWARD")});
    Wait(0.5);
    EXPECT_TRUE(ShowsText("OFFERS REWARD"));
    EXPECT_EQ(TextOf("NumText"), "+150 coins");
    // The second tap lands on a dialog that has already been claimed and must not pay again.
    DoubleTap("ClaimBtn");
    Wait(1);
    EXPECT_FALSE(IsOpen(kReward));
    EXPECT_EQ(Player().Money(), start + 150);

    Open(kReward, {70});
    Wait(0.5);
    Script().Back();
    Wait(1);
    EXPECT_FALSE(IsOpen(kReward));
    EXPECT_EQ(Player().Money(), start + 220);

    Open(kReward, {40});
    Wait(0.5);
    LaunchHome();
    EXPECT_EQ(Player().Money(), start + 260);
    // Another new run shows that the 40 coins were settled once and are not paid again at each
    // start.
    LaunchHome();
    EXPECT_EQ(Player().Money(), start + 260);

    // Opened without an amount, the dialog can still be claimed and closed, but pays nothing.
    Open(kReward);
    Wait(0.5);
    Tap("ClaimBtn", 1);
    EXPECT_FALSE(IsOpen(kReward));
    EXPECT_EQ(Player().Money(), start + 260);
}

TEST_F(CoinGiftsTest, TheWelcomeGiftIsMarkedAsShownAndPaysOnce) {
    const int start = Player().Money();
    Open(kWelcome);
    Wait(0.5);
    // The mark is set by showing the gift, before anything is collected.
    EXPECT_TRUE(PlayerPrefsUtil::GetBool("show_12_level_gift"));
    EXPECT_EQ(TextOf("num"), "+600");
    EXPECT_TRUE(ShowsText("600 FREE coins!"));
    // Back does not close this dialog, unlike the reward panel; the button is the way out.
    Script().Back();
    Wait(0.5);
    ASSERT_TRUE(IsOpen(kWelcome));

    DoubleTap("CollectButton");
    EXPECT_EQ(Player().Money(), start + 600);
    Wait(0.6);
    EXPECT_FALSE(IsOpen(kWelcome));
    EXPECT_EQ(Player().Money(), start + 600);
}

TEST_F(CoinGiftsTest, FreeCoinsPayForEveryVideoWatchedToItsEndWhileTheDialogIsOpen) {
    const int start = Player().Money();
    const int videoTasks = Player().GetTaskBean(TaskType::DailyTaskAdReward).Progress;
    Open(kFreeCoins);
    Wait(0.5);
    EXPECT_EQ(TextOf("CoinText"), "+25");

    for (int video = 1; video <= 2; ++video) {
        Tap("WatchButton");
        // The balance is compared with an exact total, 25 after the first video and 50 after the
        // second, so a double payment would never match and the wait would run out.
        ASSERT_TRUE(WaitUntil([&] { return Player().Money() == start + 25 * video; }, 6)) << video;
        EXPECT_EQ(Player().GetTaskBean(TaskType::DailyTaskAdReward).Progress, videoTasks + video);
        EXPECT_TRUE(IsOpen(kFreeCoins));
        Wait(1);
    }

    // Dismissed before its end, a video pays nothing.
    ASSERT_TRUE(WaitUntil([] { return AdsWrapper::Instance()->IsRewardAdReady(); }));
    Tap("WatchButton");
    Tap("DismissButton", 4);
    EXPECT_EQ(Player().Money(), start + 50);

    Tap("CloseButton");
    EXPECT_FALSE(IsOpen(kFreeCoins));
}

TEST_F(CoinGiftsTest, WithTheOldEconomyTheGiftsAreLarger) {
    // Set before LaunchHome, so that the new run starts with the old economy: 30 coins for a video
    // and 800 for the welcome.
    options.settings.remoteConfig["lmv_config_revamp_the_economy"] = "false";
    LaunchHome();
    Open(kFreeCoins);
    Wait(0.5);
    EXPECT_EQ(TextOf("CoinText"), "+30");
    Tap("CloseButton");

    const int start = Player().Money();
    Open(kWelcome);
    Wait(0.5);
    EXPECT_EQ(TextOf("num"), "+800");
    Tap("CollectButton", 1);
    EXPECT_EQ(Player().Money(), start + 800);
}

TEST_F(CoinGiftsTest, FlyingCoinsAreCreditedOnceWithNoCounterOnTheScreen) {
    const int start = Player().Money();
    Raise(EventName::UI_EVENT_COIN_ANIMATION, AddCoinInfo{.coin = 30, .place = "Test"});
    // With addCoin off, the event leaves the balance alone, so 30 is credited and not 530.
    Raise(EventName::UI_EVENT_COIN_ANIMATION, AddCoinInfo{.coin = 500, .place = "Test", .addCoin = false});
    EXPECT_EQ(Player().Money(), start + 30);
}

}  // namespace
}  // namespace lumi
