/*
 * Starts the game with chosen remote values in its settings and checks what `FirebaseRemoteConfig`
 * and `GARemoteConfig` answer once the fetch has ended, failed or stayed open. The values go into
 * the options before the launch, and a `prepare` hook adds the listener that counts fetch ends.
 * The counter is static and outlives a launch, so it is zeroed before each start. Later tests
 * break the fetch in several ways and compare the defaults with the values that arrive.
 */
#include "engine/platform/Device.h"
#include "frame/bus/EventManager.h"
#include "sdk/local/LocalRemoteConfig.h"
#include "services/ServicesTest.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/config/FirebaseRemoteConfig.h"
#include "services/config/GARemoteConfig.h"

namespace lumi {
namespace {

FirebaseRemoteConfig& Remote() {
    return FirebaseRemoteConfig::Instance();
}

struct RemoteConfigTest : ServicesTest {
    /// Starts with these remote values, and counts the fetches that end.
    void LaunchWith(std::map<std::string, std::string> values) {
        options.settings.remoteConfig = std::move(values);
        // Without this reset a test that launches several times would add up the ends of its
        // earlier fetches, and the check for exactly one would fail from the second case on.
        fetches = 0;
        options.prepare = [this] { Listen(EventName::REMOTESETTING_CALLBACK, &Run::Get<LocalRemoteConfig>(), Count); };
        // A later start needs the analytics only when its loading screen ends.
        LaunchQuietly(3);
    }

    static inline int fetches = 0;
    static void Count(const EventInfo&) { ++fetches; }
};

TEST_F(RemoteConfigTest, AFetchedValueOfItsOwnKindReplacesTheDefaultAndAnyOtherReadsAsTheDefault) {
    // Good and unusable texts are mixed. 2.5 is no whole number, 3000000000 is above the 32-bit
    // limit of 2147483647, "1" is not taken as a true flag, and "lots" and "nan" are no usable
    // amounts, so the checks below expect defaults for these.
    LaunchWith({{"lmv_aeo_troas", "0.05"},
                {"lmv_aeo_day_rewarded", "2.5"},
                {"lmv_aeo_day_interstitial", "12"},
                {"lmv_config_guide_score_level", "true"},
                {"lmv_config_sale_remove_ads_level", "3000000000"},
                {"lmv_config_good_user", "1"},
                {"lmv_config_will_purchase", "true"},
                {"lmv_config_revamp_the_economy", "false"},
                {"lmv_iap_revenue_large", "lots"},
                {"lmv_iap_revenue_small", "nan"},
                {"lmv_aeo_tcpa", "[0.01,0.02,0.03,0.05,0.1]"}});
    EXPECT_EQ(fetches, 1);
    EXPECT_EQ(Remote().tROAS(), 0.05);
    EXPECT_EQ(Remote().DayRewarded(), 3);
    EXPECT_EQ(Remote().DayInterstitial(), 12);
    EXPECT_EQ(Remote().GuideScoreLevel(), 20);
    EXPECT_EQ(Remote().RemoveAdsLevel(), 100);
    EXPECT_FALSE(Remote().IsGoodUser());
    EXPECT_TRUE(Remote().IsWillPurchase());
    EXPECT_FALSE(Remote().IsRevampTheEconomy());
    EXPECT_EQ(Remote().LargeIAPUser(), 50);
    // No value was sent for this one or for the first-day level, so both show their plain
    // defaults.
    EXPECT_EQ(Remote().MediumIAPUser(), 20);
    EXPECT_EQ(Remote().SmallIAPUser(), 0.5);
    EXPECT_EQ(Remote().ARPDAU(), "[0.01,0.02,0.03,0.05,0.1]");
    EXPECT_EQ(Remote().FirstDayLevel(), 22);
}

TEST_F(RemoteConfigTest, TheEventLevelComesFromTheGameAnalyticsTextOrElseFromTheRemoteDefault) {
    // The rows show precedence: with both keys present 40 wins over 30, and with "forty", which is
    // no number, the answer falls back to 25 because no remote level was sent either.
    const std::pair<std::map<std::string, std::string>, int> cases[] = {
        {{}, 25},
        {{{"lmv_config_event_unlock_level", "30"}}, 30},
        {{{"lmv_config_event_unlock_level", "30"}, {"event_level", "40"}}, 40},
        {{{"event_level", "forty"}}, 25},
    };
    for (const auto& [values, level] : cases) {
        LaunchWith(values);
        EXPECT_EQ(fetches, 1);
        EXPECT_EQ(GARemoteConfig::Instance().EventUnlockLevel(), level) << testing::PrintToString(values);
    }
    // These run after the last row, whose values hold nothing about a first sale, so the answers
    // are defaults.
    EXPECT_EQ(GARemoteConfig::Instance().GetFirstSale(true), "18");
    EXPECT_EQ(GARemoteConfig::Instance().GetFirstSale(false), "10");
}

TEST_F(RemoteConfigTest, TheDefaultsHoldUntilAFetchEndsWellAndItsEndIsAnnouncedHoweverItWent) {
    const std::map<std::string, std::string> values{{"lmv_config_revamp_the_economy", "false"}, {"event_level", "40"}};
    // `begin` runs inside the `prepare` hook and `mend` after the first checks. Both look the
    // service up when they are called, so they act on the run then in progress.
    const struct {
        const char* trouble;
        void (*begin)();
        void (*mend)();
        /// Whether the values arrive once it is mended.
        bool arrives;
    } cases[] = {
        {"offline", [] { ThisDevice().reachable = false; }, [] {}, false},
        {"failing", [] { Run::Get<LocalRemoteConfig>().fails = true; }, [] {}, false},
        {"stalled", [] { Run::Get<LocalRemoteConfig>().Stall(); }, [] { Run::Get<LocalRemoteConfig>().Resume(); },
         true},
        {"late", [] { Run::Get<LocalRemoteConfig>().latency = 5; }, [] {}, true},
    };
    for (const auto& [trouble, begin, mend, arrives] : cases) {
        SCOPED_TRACE(trouble);
        Quit();
        options.settings.remoteConfig = values;
        fetches = 0;
        // The function pointer is copied into the hook by value, so the hook does not depend on
        // the loop's binding.
        options.prepare = [begin = begin] {
            begin();
            Listen(EventName::REMOTESETTING_CALLBACK, &Run::Get<LocalRemoteConfig>(), Count);
        };
        LaunchQuietly(3);
        // A fetch that fails has ended and is announced, hence 1. A stalled one, or one with a
        // latency of 5 against a wait of 3, is still open, hence 0.
        EXPECT_EQ(fetches, arrives ? 0 : 1);
        // The default is true and the sent value is false, so this tells whether the fetched
        // values are in use yet.
        EXPECT_TRUE(Remote().IsRevampTheEconomy());
        EXPECT_EQ(Remote().ARPDAU(), "");
        if (!arrives) continue;
        mend();
        // For the late case this brings the total wait to 8 seconds, past its latency of 5.
        Wait(5);
        EXPECT_EQ(fetches, 1);
        EXPECT_FALSE(Remote().IsRevampTheEconomy());
    }

    // When the app-analytics service never becomes available, no fetch is made and it gets no report.
    Quit();
    // Reports of the earlier launches would otherwise be read back by `Names` and spoil the check
    // for an empty list.
    std::filesystem::remove_all(folder.Path() / "reports");
    options.settings.remoteConfig = values;
    fetches = 0;
    options.prepare = [this] {
        App().fails = true;
        Listen(EventName::REMOTESETTING_CALLBACK, &Run::Get<LocalRemoteConfig>(), Count);
    };
    LaunchQuietly(3);
    EXPECT_EQ(fetches, 0);
    EXPECT_TRUE(Remote().IsRevampTheEconomy());
    // The failure is lifted before the event is sent, so the empty list comes from the failed
    // start and not from a refusal at the moment of sending.
    App().fails = false;
    AnalyticsManager::Instance().SendEvent(AnalyticsEvents::Click_Home_Setting);
    EXPECT_THAT(Names(App(), "event"), testing::IsEmpty());
}

}  // namespace
}  // namespace lumi
