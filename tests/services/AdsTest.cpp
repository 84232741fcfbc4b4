#include "data/player/PlayerDataModule.h"
#include "engine/platform/Device.h"
#include "frame/define/GameDefine.h"
#include "frame/dialogs/UIManager.h"
#include "frame/game/GameManager.h"
#include "sdk/Settings.h"
#include "services/ServicesTest.h"
#include "services/ads/AdsWrapper.h"

namespace lumi {
namespace {

constexpr int kVideoCoins = 25;
/// From here on every level may show interstitials and the banner.
constexpr int kAdsLevel = 61;

bool VideoReady() {
    return AdsWrapper::Instance()->IsRewardAdReady();
}

bool InterstitialReady() {
    return AdsWrapper::Instance()->IsInterstitialAdReady();
}

struct AdsTest : ServicesTest {
    static int Coins() { return PlayerDataModule::Instance().Money(); }

    /// Asks for a video from the free-coins dialog, as a player does.
    void TapWatch() {
        if (!IsOpen("Prefabs/FreeCoinsPanel")) UIManager::Instance().ShowUI("Prefabs/FreeCoinsPanel");
        Tap("WatchButton", 0.3);
    }

    /// Waits for the video to play to its end, for the sheet to close and for the coins to fly home.
    void WatchToTheEnd() {
        ASSERT_TRUE(WaitUntil([this] { return Shows("StandInVideo/Card/Progress"); }, 1));
        ASSERT_TRUE(WaitUntil([this] { return !Shows("StandInVideo"); }, LocalAds::kVideoSeconds + 0.5));
        Wait(3);
    }
};

TEST_F(AdsTest, AVideoWatchedToItsEndPaysAndOneClosedEarlyDoesNot) {
    StartAtLevel(kAdsLevel);
    ASSERT_TRUE(WaitUntil(VideoReady));
    const int coins = Coins();

    TapWatch();
    ASSERT_TRUE(Shows("StandInVideo"));
    EXPECT_TRUE(ShowsText("A stand-in"));
    Tap("StandInVideo/Card/DismissButton", 3);
    EXPECT_EQ(Coins(), coins);

    ASSERT_TRUE(WaitUntil(VideoReady));
    TapWatch();
    WatchToTheEnd();
    EXPECT_EQ(Coins(), coins + kVideoCoins);
    EXPECT_EQ(AdsWrapper::ShowVideoAdNum(), 2);
    EXPECT_FALSE(ShowsText(GameDefine::NoAdsNotification));
    // This platform has no identifier for advertising, so the device's own stands in.
    EXPECT_FALSE(ThisDevice().uniqueId.empty());
    EXPECT_EQ(AdsWrapper::Instance()->GetAdvertiserId(), ThisDevice().uniqueId);
}

// However the service lets the player down, the player hears of it, is paid nothing, and can watch once it is mended.
TEST_F(AdsTest, AVideoThatCannotPlayTellsThePlayerAndTheNextOnePays) {
    struct Trouble {
        const char* name;
        void (*begin)();
        void (*mend)();
        bool afterLoading;
    };
    const Trouble troubles[] = {
        {"no fill", [] { Run::Get<Settings>().adsFill = false; }, [] { Run::Get<Settings>().adsFill = true; }, false},
        {"failing", [] { Ads().fails = true; }, [] { Ads().fails = false; }, false},
        {"stalled", [] { Ads().Stall(); }, [] { Ads().Resume(); }, false},
        {"fails to display", [] { Ads().fails = true; }, [] { Ads().fails = false; }, true},
        {"answers late", [] { Ads().latency = 5; }, [] { Ads().latency = 0.05f; }, true},
    };
    for (const Trouble& trouble : troubles) {
        SCOPED_TRACE(trouble.name);
        options.prepare = trouble.afterLoading ? std::function<void()>() : trouble.begin;
        StartAtLevel(kAdsLevel);
        if (trouble.afterLoading) {
            ASSERT_TRUE(WaitUntil(VideoReady));
            trouble.begin();
        }
        const int coins = Coins();
        TapWatch();
        if (std::string_view(trouble.name) == "answers late") {
            // The game plays on while the service takes its time, and the video then plays.
            Wait(1);
            EXPECT_FALSE(Shows("StandInVideo"));
            ASSERT_TRUE(WaitUntil([this] { return Shows("StandInVideo"); }, 6));
            trouble.mend();
            WatchToTheEnd();
            EXPECT_EQ(Coins(), coins + kVideoCoins);
            continue;
        }
        ASSERT_TRUE(WaitUntil([this] { return ShowsText(GameDefine::NoAdsNotification); }, 1));
        EXPECT_FALSE(Shows("StandInVideo"));
        Wait(3);
        EXPECT_EQ(Coins(), coins);

        trouble.mend();
        ASSERT_TRUE(WaitUntil(VideoReady, 70));
        TapWatch();
        WatchToTheEnd();
        EXPECT_EQ(Coins(), coins + kVideoCoins);
    }
}

TEST_F(AdsTest, FailedLoadsAreRetriedAfterADoublingDelayThatStartsAgainAfterASuccess) {
    options.settings.adsFill = false;
    LaunchQuietly(0);
    // The seconds at which videos were asked for.
    std::vector<double> asked;
    double now = 0;
    int seen = 0;
    const auto watch = [&](double seconds) {
        for (int frame = 0; frame < seconds * 60; ++frame, now += 1.0 / 60) {
            Script().Frame();
            for (; seen < Ads().LoadRequests(AdFormat::RewardedVideo); ++seen) asked.push_back(now);
        }
    };
    const auto gaps = [&] {
        std::vector<long> seconds;
        for (std::size_t at = 1; at < asked.size(); ++at) seconds.push_back(std::lround(asked[at] - asked[at - 1]));
        return seconds;
    };
    watch(200);
    EXPECT_THAT(gaps(), testing::ElementsAre(2, 4, 8, 16, 32, 64, 64));

    Run::Get<Settings>().adsFill = true;
    watch(66);
    ASSERT_TRUE(VideoReady());
    Run::Get<Settings>().adsFill = false;
    asked.clear();
    AdsWrapper::Instance()->ShowVideo({}, {}, "Test");
    watch(0.5);
    Script().Back();  // Closes the video early, which asks for the next one.
    watch(7);
    EXPECT_THAT(gaps(), testing::ElementsAre(2, 4));
}

TEST_F(AdsTest, AnInterstitialClosesAtATapAndItsHandlerRunsASecondLater) {
    StartAtLevel(kAdsLevel);
    ASSERT_TRUE(WaitUntil(InterstitialReady));
    Node& owner = Find("Canvas");
    int closed = 0;
    GameManager::Instance()->ShowInterstitial(AdPlacement::Interstitital::Level_Complete, {&owner, [&] { ++closed; }});
    ASSERT_TRUE(WaitUntil([this] { return Shows("StandInInterstitial"); }, 1));
    EXPECT_TRUE(ShowsText("Tap anywhere"));

    TapAt({540, 400});
    Wait(0.2);
    EXPECT_FALSE(Shows("StandInInterstitial"));
    EXPECT_EQ(closed, 0);
    Wait(1);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(AdsWrapper::ShowInterstitialAdNum(), 1);
    // The next one is on its way.
    EXPECT_TRUE(WaitUntil(InterstitialReady, 1));
}

TEST_F(AdsTest, TheBannerShowsAndHidesAndNoAdsRefusesItAndInterstitialsButNotVideos) {
    options.settings.adsFill = false;
    StartAtLevel(kAdsLevel);
    GameManager& game = *GameManager::Instance();
    // Asked for before it has anything to show, it comes once it has.
    game.ShowBanner(true);
    Wait(1);
    EXPECT_FALSE(Shows("StandInBanner/Strip/Banner"));
    Run::Get<Settings>().adsFill = true;
    game.ShowBanner(true);
    ASSERT_TRUE(WaitUntil([this] { return Shows("StandInBanner/Strip/Banner"); }, 1));
    const Rect strip = WindowRectOf(Find("StandInBanner/Strip"));
    EXPECT_NEAR(strip.max.y, 1920, 1);  // At the bottom, from edge to edge.
    EXPECT_NEAR(strip.Width(), 1080, 1);
    game.ShowBanner(false);
    Wait(0.1);
    EXPECT_FALSE(Shows("StandInBanner/Strip/Banner"));

    ASSERT_TRUE(WaitUntil(InterstitialReady, 70));
    AdsWrapper& ads = *AdsWrapper::Instance();
    ads.IsRemoveAd = true;
    ads.RemoveAds();
    game.ShowBanner(true);
    Wait(1);
    EXPECT_FALSE(Shows("StandInBanner/Strip/Banner"));
    bool closedAtOnce = false;
    EXPECT_FALSE(ads.ShowInter("Level_Complete", Action::Unowned([&] { closedAtOnce = true; })));
    EXPECT_TRUE(closedAtOnce);
    Wait(0.5);
    EXPECT_FALSE(Shows("StandInInterstitial"));

    ASSERT_TRUE(WaitUntil(VideoReady, 70));
    TapWatch();
    EXPECT_TRUE(Shows("StandInVideo"));
}

}  // namespace
}  // namespace lumi
