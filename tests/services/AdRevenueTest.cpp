/*
 * Launches the game with a chosen remote configuration, earns ad revenue and checks the reported
 * events against the sums AdsWrapper keeps. The first test earns by playing videos, so the whole
 * path from ad to report runs; the second hands amounts straight to ReporttCPA, to reach sums that
 * videos of one fixed revenue would not. Two sums grow side by side: one starts again whenever its
 * target is passed, the other when the day changes.
 */
#include "services/ServicesTest.h"
#include "services/ads/AdsWrapper.h"

namespace lumi {
namespace {

// Dollars in rising order, one for each milestone event: 0.01 sends top50percent and 0.1 sends
// top10percent.
constexpr char kMilestones[] = "[0.01,0.02,0.03,0.05,0.1]";

struct AdRevenueTest : ServicesTest {
    void LaunchWith(std::map<std::string, std::string> remote) {
        options.settings.remoteConfig = std::move(remote);
        Quit();
        // Removed between the two runs, so that the events counted afterwards are the new launch's
        // alone. The stored sums are not reset here and carry on into it.
        std::filesystem::remove_all(folder.Path() / "reports");
        LaunchQuietly(3);
    }

    /// Plays a video to its end; each earns the stand-in's revenue of 0.004 dollars.
    void WatchVideo() {
        // A failed assertion leaves only this method, not the test that called it; the counts
        // there then fail too.
        ASSERT_TRUE(WaitUntil([] { return AdsWrapper::Instance()->IsRewardAdReady(); }));
        AdsWrapper::Instance()->ShowVideo({}, {}, "IAP_Store");
        Wait(LocalAds::kVideoSeconds + 0.5);
    }

    /// The names and values of the day's milestones sent so far.
    static std::vector<std::pair<std::string, double>> Milestones() {
        std::vector<std::pair<std::string, double>> sent;
        for (const Json& report : Reports(App(), "event")) {
            const std::string name = report["name"];
            if (name.starts_with("aeo_ltv_oneday_")) sent.emplace_back(name, report["values"]["value"]);
        }
        return sent;
    }
};

TEST_F(AdRevenueTest, EachAdsRevenueIsReportedAndTheDaysCountAndTargetSendTheirEventsOnce) {
    LaunchWith({{"lmv_aeo_tcpa", kMilestones}});
    for (int video = 1; video <= 4; ++video) {
        SCOPED_TRACE(video);
        WatchVideo();
        const std::vector<std::string> sent = Names(App(), "event");
        EXPECT_EQ(Count(sent, "UserRevenueAll"), video);
        EXPECT_EQ(Count(Names(Run::Get<LocalAttribution>(), "event"), "Total Ad Revenue"), video);
        // The third video of the day is the one that counts.
        EXPECT_EQ(Count(sent, "aeo_daily_rewarded"), video >= 3 ? 1 : 0);
        // 0.012 dollars pass the target of one cent, and the sum starts again.
        EXPECT_EQ(Count(sent, "aeo_troas"), video >= 3 ? 1 : 0);
    }
    EXPECT_EQ(LastValues(App(), "event", "aeo_troas"), Json({{"currency", "USD"}, {"value", 0.012}}));
    // The third video brought the sum to 0.012, which was sent whole and cleared, so only the
    // fourth video's 0.004 is left. The day's sum is not cleared with it: it stands at 0.016, past
    // the milestone of 0.01 and short of 0.02.
    EXPECT_DOUBLE_EQ(AdsWrapper::tROASRevenueValue(), 0.004);
    EXPECT_EQ(Milestones(), (std::vector<std::pair<std::string, double>>{{"aeo_ltv_oneday_top50percent", 0.01}}));
    EXPECT_DOUBLE_EQ(AdsWrapper::DayRevenueValue(), 0.016);

    // Without a target the sum only grows.
    LaunchWith({{"lmv_aeo_troas", "0"}});
    for (int video = 0; video < 3; ++video) WatchVideo();
    EXPECT_EQ(Count(Names(App(), "event"), "aeo_troas"), 0);
    // The 0.004 left before the relaunch and three videos of 0.004.
    EXPECT_DOUBLE_EQ(AdsWrapper::tROASRevenueValue(), 0.016);
}

TEST_F(AdRevenueTest, TheDaysMilestonesAreSentInOrderOnceEachAndOnlyForFiveNumbers) {
    using Sent = std::vector<std::pair<std::string, double>>;
    const struct {
        const char* milestones;
        std::vector<double> revenues;
        Sent sent;
        double daySum;
    } cases[] = {
        {kMilestones,
         {0.015, 0.02},
         {{"aeo_ltv_oneday_top50percent", 0.01},
          {"aeo_ltv_oneday_top40percent", 0.02},
          {"aeo_ltv_oneday_top30percent", 0.03}},
         0.035},
        {kMilestones,
         {1, 1},
         {{"aeo_ltv_oneday_top50percent", 0.01},
          {"aeo_ltv_oneday_top40percent", 0.02},
          {"aeo_ltv_oneday_top30percent", 0.03},
          {"aeo_ltv_oneday_top20percent", 0.05},
          {"aeo_ltv_oneday_top10percent", 0.1}},
         2},
        {"[0.01,0.02,0.03,0.05]", {0.015, 0.02}, {}, 0.035},
        {"[0.01,0.02,\"0.03\",0.05,0.1]", {0.5}, {}, 0.5},
        {"{\"top\": 0.01}", {0.5}, {}, 0.5},
        {"", {0.5}, {}, 0.5},
    };
    for (const auto& [milestones, revenues, sent, daySum] : cases) {
        SCOPED_TRACE(milestones);
        // Another day than today: the sums start again.
        Store("RevenueDayOfYear", 0);
        LaunchWith({{"lmv_aeo_tcpa", milestones}});
        for (const double revenue : revenues) AdsWrapper::Instance()->ReporttCPA(revenue);
        // One revenue can send several milestones: 0.015 passes 0.01, then 0.02 more makes 0.035
        // and passes both 0.02 and 0.03. Each event carries its milestone and not the sum, so the
        // values compare exactly. A list that is refused sends nothing, yet the day's sum still
        // grows.
        EXPECT_EQ(Milestones(), sent);
        EXPECT_DOUBLE_EQ(AdsWrapper::DayRevenueValue(), daySum);
    }

    // The first revenue of a new day starts its sum and its milestones afresh.
    Store("RevenueDayOfYear", 60);
    Store("DayRevenueValue", "0.5");
    // All five milestones count as sent on day 60. Were this index kept on day 61, nothing would
    // be sent; were the 0.5 kept, the sum would be 0.515.
    Store("PreviousEventIndex", 5);
    LaunchWith({{"lmv_aeo_tcpa", kMilestones}});
    AdsWrapper::Instance()->ReporttCPA(0.015);
    EXPECT_EQ(Milestones(), (Sent{{"aeo_ltv_oneday_top50percent", 0.01}}));
    EXPECT_DOUBLE_EQ(AdsWrapper::DayRevenueValue(), 0.015);
    EXPECT_EQ(AdsWrapper::RevenueDayOfYear(), 61);
}

}  // namespace
}  // namespace lumi
