#include "frame/game/GameManager.h"
#include "services/ads/AdsWrapper.h"
#include "support/GameTest.h"

namespace lumi {
namespace {

bool AdsLoaded() {
    return AdsWrapper::Instance()->IsInterstitialAdReady() && AdsWrapper::Instance()->IsRewardAdReady();
}

struct GameManagerAdsTest : GameTest {
    static GameManager& Manager() { return *GameManager::Instance(); }

    /// Starts a player at the level, once an interstitial and a video are loaded.
    void StartWithAds(int level) {
        StartAtLevel(level);
        ASSERT_TRUE(WaitUntil(AdsLoaded, 70));
    }

    bool InterstitialShows() const { return Shows("StandInInterstitial"); }
};

TEST_F(GameManagerAdsTest, BarredAdsShowNoInterstitialButAVideoStillPaysHalfASecondAfterItsEnd) {
    StartWithAds(2);  // Too early in the game for interstitials.
    Node& owner = Find("Canvas");
    int closed = 0;
    Manager().ShowInterstitial(AdPlacement::Interstitital::Level_Complete, {&owner, [&] { ++closed; }});
    Manager().ShowDelayInterstitial(0.3f, "Daily_End");
    Wait(1);
    EXPECT_FALSE(InterstitialShows());
    EXPECT_EQ(closed, 0);

    // A video pays in the frame it ends, and shows it half a second later.
    int paid = 0;
    int shown = 0;
    Manager().ShowVideo({&owner, [&] { ++paid; }}, {&owner, [&] { ++shown; }}, "Game_Screen");
    ASSERT_TRUE(WaitUntil([this] { return Shows("StandInVideo"); }, 1));
    ASSERT_TRUE(WaitUntil([this] { return !Shows("StandInVideo"); }, 5));
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(shown, 0);
    Wait(0.6);
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(shown, 1);
}

TEST_F(GameManagerAdsTest, ADelayedInterstitialComesAfterItsDelayEvenAcrossASceneLoad) {
    StartWithAds(61);
    Manager().ShowDelayInterstitial(1.2f, "Daily_End");
    Manager().DirectToGame(GameType::DailyMode, "", false);
    Wait(1.1);
    EXPECT_FALSE(InterstitialShows());
    Wait(0.2);
    EXPECT_TRUE(InterstitialShows());
}

}  // namespace
}  // namespace lumi
